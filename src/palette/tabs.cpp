/*
 * Lays out the palette's tabs as one constexpr table and registers a `TabButton` for each row. The
 * first group opens a menu; each later group sits on one of those menus and selects a category in
 * it, which brings up the matching items or settings. Menu and category numbers are read from the
 * page constants, so a tab and the buttons it leads to cannot disagree. Slots start again at 1 in
 * each group, since the groups belong to different menus, and slot 8 must stay free for
 * `BackButton`.
 */
#include "gui/tab_button.h"
#include "palette/menus.h"
#include "palette/topics.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

using namespace palette_page;
using Labels = std::array<Label, 3>;

// Fills only the first of the three labels; the other two keep their defaults. The style can be
// replaced, as the settings categories do with `hanging`.
constexpr Labels capitals(std::string_view text, TextStyle style = text_style::tab) {
    return {Label{.text = text, .style = style}};
}

// `across` shrinks longer names: "Bombs" keeps 1, "Zombie Heroes" takes 0.9 and "Other Objects"
// 0.7.
constexpr Labels small_print(std::string_view text, double across = 1) {
    return {Label{.text = text, .style = text_style::centred(across)}};
}

// The lines sit 20 apart around the tab's centre, at -20, 0 and 20. The outer braces are for the
// std::array, the next for the plain array inside it, and the innermost for each label. With one
// pair fewer, the first label would be taken for the whole inner array and the code would not
// compile.
constexpr Labels three_lines(std::string_view first, std::string_view second, std::string_view third) {
    constexpr TextStyle style = text_style::centred();
    return {{{first, {0, -20}, style}, {second, {0, 0}, style}, {third, {0, 20}, style}}};
}

// Shared by the vehicles, god powers and settings tabs. The units tab also admits debug mode, so
// it spells out its own page, and the heroes tab uses `everywhere`, which does not ask for
// `showmenucategory` to be 0.
constexpr MenuPage free_play_top_row = top_row.only_in(Modes::free_play);
// For the three settings categories, whose names are written as one word each.
constexpr TextStyle hanging = text_style::heading(0.3, 0.4);

// clang-format off
constexpr Tab tabs[] = {
    {.kind = kind::unitscategory, .page = top_row.only_in(Modes::free_play_or_debug), .slot = 1,
     .menu = units.menucategory, .tutorial = {4}, .labels = capitals("Units"), .sign = Sign::units},
    {.kind = kind::vehiclescategory, .page = free_play_top_row, .slot = 2, .menu = vehicles.menucategory,
     .labels = three_lines("Vehicles", "Aircrafts", "Tower/Turrets"), .sign = Sign::car},
    {.kind = kind::godpowerscategory, .page = free_play_top_row, .slot = 3, .menu = god_powers.menucategory,
     .labels = capitals("God Powers"), .sign = Sign::bolt},
    {.kind = kind::gamesettingscategory, .page = free_play_top_row, .slot = 4, .menu = settings.menucategory,
     .opens_after = 6, .orders = Orders::untouched,
     .labels = three_lines("Save Game", "Zombie Settings", "Game Settings"), .sign = Sign::settings},
    {.kind = kind::Heroesbutton, .page = everywhere.only_in(Modes::free_play), .slot = 5, .menu = heroes.menucategory,
     .labels = capitals("Heroes"), .sign = Sign::hero},

    {.kind = kind::civilhumanscategory, .page = units, .slot = 1, .category = humans.category, .rewinds = true,
     .tutorial = {5}, .labels = capitals("Civil Humans"), .sign = Sign::civilian},
    {.kind = kind::zombiescategory, .page = units.only_in(Modes::free_play_or_debug), .slot = 2,
     .category = zombies.category, .rewinds = true, .tutorial = {10}, .labels = capitals("Zombies"),
     .sign = Sign::zombie},
    {.kind = kind::raiderscategroy, .page = units.only_in(Modes::free_play), .slot = 3, .category = raiders.category,
     .rewinds = true, .labels = capitals("Raiders"), .sign = Sign::raider},

    {.kind = kind::EmergencyVehicleCategory, .page = vehicles, .slot = 1, .category = cars.category,
     .orders = Orders::freed, .labels = small_print("Vehicles"), .sign = Sign::car},
    {.kind = kind::MilitaryvehicleCategory, .page = vehicles, .slot = 2, .category = aircraft.category,
     .orders = Orders::freed, .labels = small_print("Aircraft"), .sign = Sign::aircraft},
    {.kind = kind::OtherObjectsCategory, .page = vehicles, .slot = 3, .category = emplacements.category,
     .labels = small_print("Other Objects", 0.7), .sign = Sign::tower},

    {.kind = kind::bombscategory, .page = god_powers, .slot = 1, .category = bombs.category,
     .orders = Orders::freed, .labels = small_print("Bombs"), .sign = Sign::bomb},
    {.kind = kind::Infectioncategory, .page = god_powers, .slot = 2, .category = infection.category,
     .orders = Orders::freed, .labels = small_print("Infection"), .sign = Sign::virus},

    {.kind = kind::humansettingscategory, .page = settings, .slot = 1, .category = human_settings.category,
     .orders = Orders::freed, .labels = capitals("HumanSettings", hanging), .sign = Sign::human_settings},
    {.kind = kind::zombiesettingscategory, .page = settings, .slot = 2, .category = zombie_settings.category,
     .orders = Orders::freed, .labels = capitals("ZombieSettings", hanging), .sign = Sign::zombie_settings},
    {.kind = kind::globalgamesettingcat, .page = settings, .slot = 3, .category = game_settings.category,
     .orders = Orders::freed, .labels = capitals("GameSettings", hanging), .sign = Sign::settings},

    {.kind = kind::CivilHeroesscategory, .page = heroes, .slot = 1, .category = civil_heroes.category, .rewinds = true,
     .labels = small_print("Civil Heroes"), .sign = Sign::hero},
    {.kind = kind::ZombieHeroesscategory, .page = heroes, .slot = 2, .category = zombie_heroes.category,
     .rewinds = true, .labels = small_print("Zombie Heroes", 0.9), .sign = Sign::zombie_hero},
};
// clang-format on

}  // namespace

// Tabs need no classes of their own, because what sets them apart is in their rows. A new tab
// takes a row here and, if it opens something new, a page constant to take the number from.
void add_palette_tabs(Catalog& catalog) {
    for (const Tab& tab : tabs) catalog.add<TabButton>(tab);
}

}  // namespace qx
