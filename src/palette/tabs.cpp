#include "gui/tab_button.h"
#include "palette/menus.h"
#include "runtime/catalog.h"

namespace qx {
namespace {

using namespace palette_page;
using Labels = std::array<Label, 3>;

constexpr Labels capitals(std::string_view text, TextStyle style = text_style::tab) {
    return {Label{.text = text, .style = style}};
}

constexpr Labels small_print(std::string_view text, double across = 1) {
    return {Label{.text = text, .style = text_style::centred(across)}};
}

constexpr Labels three_lines(std::string_view first, std::string_view second, std::string_view third) {
    constexpr TextStyle style = text_style::centred();
    return {{{first, {0, -20}, style}, {second, {0, 0}, style}, {third, {0, 20}, style}}};
}

constexpr MenuPage free_play_top_row = top_row.only_in(Modes::free_play);
constexpr TextStyle hanging = text_style::heading(0.3, 0.4);

// clang-format off
constexpr Tab tabs[] = {
    {.kind = kind::unitscategory, .page = top_row.only_in(Modes::free_play_or_debug), .slot = 1,
     .menu = units.menucategory, .tutorial = {4}, .labels = capitals("Units")},
    {.kind = kind::vehiclescategory, .page = free_play_top_row, .slot = 2, .menu = vehicles.menucategory,
     .labels = three_lines("Vehicles", "Aircrafts", "Tower/Turrets")},
    {.kind = kind::godpowerscategory, .page = free_play_top_row, .slot = 3, .menu = god_powers.menucategory,
     .labels = capitals("God Powers")},
    {.kind = kind::gamesettingscategory, .page = free_play_top_row, .slot = 4, .menu = settings.menucategory,
     .opens_after = 6, .orders = Orders::untouched,
     .labels = three_lines("Save Game", "Zombie Settings", "Game Settings")},
    {.kind = kind::Heroesbutton, .page = everywhere.only_in(Modes::free_play), .slot = 5, .menu = heroes.menucategory,
     .labels = capitals("Heroes")},

    {.kind = kind::civilhumanscategory, .page = units, .slot = 1, .category = humans.category, .rewinds = true,
     .tutorial = {5}, .labels = capitals("Civil Humans")},
    {.kind = kind::zombiescategory, .page = units.only_in(Modes::free_play_or_debug), .slot = 2,
     .category = zombies.category, .rewinds = true, .tutorial = {10}, .labels = capitals("Zombies")},
    {.kind = kind::raiderscategroy, .page = units.only_in(Modes::free_play), .slot = 3, .category = raiders.category,
     .rewinds = true, .labels = capitals("Raiders")},

    {.kind = kind::EmergencyVehicleCategory, .page = vehicles, .slot = 1, .category = cars.category,
     .orders = Orders::freed, .labels = small_print("Vehicles")},
    {.kind = kind::MilitaryvehicleCategory, .page = vehicles, .slot = 2, .category = aircraft.category,
     .orders = Orders::freed, .labels = small_print("Aircraft")},
    {.kind = kind::OtherObjectsCategory, .page = vehicles, .slot = 3, .category = emplacements.category,
     .labels = small_print("Other Objects", 0.7)},

    {.kind = kind::bombscategory, .page = god_powers, .slot = 1, .category = bombs.category,
     .orders = Orders::freed, .labels = small_print("Bombs")},
    {.kind = kind::Infectioncategory, .page = god_powers, .slot = 2, .category = infection.category,
     .orders = Orders::freed, .labels = small_print("Infection")},

    {.kind = kind::humansettingscategory, .page = settings, .slot = 1, .category = human_settings.category,
     .orders = Orders::freed, .labels = capitals("HumanSettings", hanging)},
    {.kind = kind::zombiesettingscategory, .page = settings, .slot = 2, .category = zombie_settings.category,
     .orders = Orders::freed, .labels = capitals("ZombieSettings", hanging)},
    {.kind = kind::globalgamesettingcat, .page = settings, .slot = 3, .category = game_settings.category,
     .orders = Orders::freed, .labels = capitals("GameSettings", hanging)},

    {.kind = kind::CivilHeroesscategory, .page = heroes, .slot = 1, .category = civil_heroes.category, .rewinds = true,
     .labels = small_print("Civil Heroes")},
    {.kind = kind::ZombieHeroesscategory, .page = heroes, .slot = 2, .category = zombie_heroes.category,
     .rewinds = true, .labels = small_print("Zombie Heroes", 0.9)},
};
// clang-format on

}  // namespace

void add_palette_tabs(Catalog& catalog) {
    for (const Tab& tab : tabs) catalog.add<TabButton>(tab);
}

}  // namespace qx
