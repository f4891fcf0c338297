/*
 * Lists the zombies the palette offers, spread over two pages, and registers each as a plain
 * `ItemButton`. There is no behaviour here: place, look, lock, tutorial step and tooltip all come
 * from the row. Page and column set where an item appears, while `code` is independent of both:
 * the item in column 4 has code 7. The first page may use column 8 because `PreviousButton`, which
 * sits there, hides on page 1; on the second page that column must stay free, and column 9 belongs
 * to `NextButton` on both.
 */
#include "gui/item_button.h"
#include "palette/menus.h"
#include "palette/topics.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

using namespace palette_page;

// Comes after step 10, which the zombies tab carries. Several items on both pages share the mark,
// but only the basic zombie also sets `ends_tutorial_step`.
constexpr TutorialMark pick_a_zombie{11};

// The default habit in lunger(), and also used directly by rows that write out their own tooltip.
constexpr TooltipLine bites = "Zombies can bite and infect anyone they touch";
// Closes each zombie tooltip, so a new row that does not use lunger() should end with it too.
constexpr TooltipLine uncontrollable = "Controllable = False";

// Builds the tooltip of a zombie whose basic ability is to lunge; rows with another basic ability,
// such as the hellhound, list their lines themselves. The arguments are not in the order of the
// lines: `habit` is shown third but passed last, because only the hazmat zombie changes it. To
// reach it, that row has to repeat the default text for `special`.
constexpr Tooltip lunger(TooltipLine what, TooltipLine health, TooltipLine special = "Special Ability = None",
                         TooltipLine habit = bites) {
    // For the zombie tank this gives its purpose, "Health = 1000", the bite line, the lunge line,
    // "Special Ability = None Yet" and the closing line. The health figures are plain text and do
    // not follow a unit's real health, so a change there has to be repeated here.
    return {what, health, habit, "Basic Ability = Lunge", special, uncontrollable};
}

// clang-format off
constexpr Item items[] = {
    {.kind = kind::zombiespawnbutton, .page = zombies, .column = 1, .code = 1, .lock = Lock::none,
     .icon = icon(spr_zombie, 3), .label = left_label("Basic Zombie", 0.75),
     .tutorial = pick_a_zombie, .ends_tutorial_step = true,
     .tooltip = lunger("Creates a basic Zombie Unit", "Health = 100")},
    {.kind = kind::zombiecopspawnbutton1, .page = zombies, .column = 2, .code = 2,
     .icon = icon(spr_zombiecop, 3, 3), .label = left_label("Police Zombie", 0.75),
     .tooltip = lunger("Creates a Zombie police Unit", "Health = 150")},
    {.kind = kind::zombiemilitaryspawnbutton1, .page = zombies, .column = 3, .code = 3,
     .icon = icon(spr_zombiemilitary, 3), .label = left_label("Zombie Soldier", 0.75),
     .tooltip = lunger("Creates a Military Zombie Unit", "Health = 250")},
    {.kind = kind::zombieflamethrower, .page = zombies, .column = 4, .code = 7,
     .icon = icon(spr_zombieswateliteflame, {2.7, 3}, 3).shifted(15), .label = centred_label("HazmatZombie", 0.6),
     .tooltip = lunger("Creates a Hazmat Zombie Unit", "Health = 200", "Special Ability = None",
                       "zombie have a chance at blowing up")},
    {.kind = kind::zombieswatspawnbutton, .page = zombies, .column = 5, .code = 5,
     .icon = icon(spr_zombieswatelite, 3, 3), .label = centred_label("S.W.A.T Zombie", 0.7),
     .tooltip = lunger("Creates a basic Zombie Unit", "Health = 200")},
    {.kind = kind::hellhoundspawnbutton, .page = zombies, .column = 6, .code = 4,
     .icon = icon(spr_hellhound, 1.5), .label = left_label("Hellhound", 0.75),
     .tooltip = {"Creates a Hellhound", "Health = 100", "Fast rabid dogs that carry the virus",
                 "Basic Ability = Speed", "Special Ability = None", uncontrollable}},
    {.kind = kind::zombieraiderspawnbutton, .page = zombies, .column = 7, .code = 6,
     .icon = icon(spr_zombieraider, 3), .label = centred_label("Zombie Raider", 0.75),
     .tooltip = lunger("Creates a Zombie Raider Unit", "Health = 150")},
    {.kind = kind::zombietankspawnbutton, .page = zombies, .column = 8, .code = 9,
     .icon = icon(spr_zombieGrellwalking, 1.5, 3), .label = centred_label("Zombie Tank", 0.7),
     .tooltip = lunger("Creates a Zombie Tank Unit", "Health = 1000", "Special Ability = None Yet")},

    {.kind = kind::zombiehydraspawnbutton, .page = more_zombies, .column = 1, .code = 10,
     .icon = icon(spr_zombiehydra, 3), .label = centred_label("Hydra Zombie", 0.75), .tutorial = pick_a_zombie,
     .tooltip = lunger("Creates a Mutated Zombie", "Health = 250", "Special Ability = When Shot, it will duplicate")},
    {.kind = kind::zombienightfeederspawn, .page = more_zombies, .column = 2, .code = 500,
     .icon = icon(spr_nightfeeder, 3), .label = centred_label("Night Feeder", 0.75), .tutorial = pick_a_zombie,
     .tooltip = {"Creates a Night Feeder", "Health = 150", bites, "Basic Ability = Leaps when humans are far",
                 "They will not leap to vehicles or towers", "Resistant to Fire but not explosions", uncontrollable}},
    {.kind = kind::zombiesnowbutton, .page = more_zombies, .column = 3, .code = 501,
     .icon = icon(spr_snowzombie, 3), .label = centred_label("Snow Zombie", 0.75), .tutorial = pick_a_zombie,
     .tooltip = {"Creates a Snow Zombie", "Health = 300", bites, "Basic Ability = Throws a Snowball",
                 "Snowballs have a chance to create another", "Snow Zombie when they hit a human", uncontrollable}},
    {.kind = kind::zombiemedicspawnbutton, .page = more_zombies, .column = 4, .code = 8,
     .icon = icon(spr_zombiemedic, 3), .label = centred_label("Zombie Medic", 0.75),
     .tooltip = {"Creates a Medic Zombie Unit", "Health = 250", "Zombies will group up with the medic",
                 "Basic Ability = Rally other zombies", "Special Ability = Boost other zombies hp", uncontrollable}},
    {.kind = kind::zombiealphaspawn, .page = more_zombies, .column = 5, .code = 502,
     .icon = icon(spr_zombieabomination, 1), .label = centred_label("Alpha", 0.75), .tutorial = pick_a_zombie,
     .tooltip = {"Creates an Alpha Zombie", "Health = 5000", bites, "Basic Ability = Creates up to 50 minis",
                 "of himself", "If he bits anyone he can spawn more", uncontrollable}},
};
// clang-format on

}  // namespace

// Both pages are registered together; which of them an item belongs to is settled by its `page`,
// not by its position in the table.
void add_zombie_items(Catalog& catalog) {
    for (const Item& item : items) catalog.add<ItemButton>(item);
}

}  // namespace qx
