/*
 * Supplies the hero buttons of the palette, and one more slot that leads to the store. The
 * playable heroes are plain ItemButtons described by a table, whose codes 81 to 85 match the rows
 * that allow one hero of a kind at a time. StoreSlot keeps the look of an item but replaces its
 * place, its picture and its action. add_hero_items registers the table first and the store slot
 * last.
 */
#include "build_settings.h"
#include "gui/item_button.h"
#include "palette/menus.h"
#include "palette/topics.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

using palette_page::civil_heroes;
using palette_page::zombie_heroes;

/// The hero who is not on offer here, but in the store.
class StoreSlot : public ItemButton {
public:
    using ItemButton::ItemButton;

    // Works out the place once, so anchor gives only a default position until this has run.
    void on_create() override {
        button.style.face = spr_menubuttonselectpremium;
        // This button and the next are never shown. They exist to supply the rectangles that real
        // items and tabs would fill.
        const Button item(button_style::item);
        const Button tab(button_style::tab);
        const Box neighbours[] = {item.rectangle(item_slot(8)), item.rectangle(item_slot(9)),
                                  tab.rectangle(tab_slot(7)), tab.rectangle(tab_slot(8))};
        // Begins at 1660, 982 and is pushed straight up, as y grows downwards, until it clears
        // item slots 8 and 9 and tabs 7 and 8. A change of either button style therefore moves
        // this slot too.
        anchor_ = clear_of(neighbours, {1660, 982}, {0, -1});
    }

    // Overrides the base so that the button uses the computed place rather than one of the regular
    // slots.
    Vec2 anchor() const override { return anchor_; }

private:
    // Opens the page and does not call the base, so no spawn code is armed and the tap on the map
    // keeps its former meaning.
    void act(const Item& /*item*/) override { host().open_link(settings::store_link); }

    // Works on a copy, because the item is shared constant data. Only the colour changes; frame,
    // scale and offset stay those of the item's icon.
    Icon picture(const Item& item) const override {
        Icon greyed = item.icon;
        greyed.style.colour = Colour::rgb(86, 86, 86);
        return greyed;
    }

    Vec2 anchor_;
};

// Shared by the Jailer, Jack and Marco. Of these only the Jailer also ends the tutorial step.
constexpr TutorialMark pick_a_civilian{6};

// Kept as one constant so that the wording is the same in each hero's tooltip.
constexpr TooltipLine controllable = "Controllable = True";
constexpr TooltipLine abilities = "Abilities:";

// clang-format off
constexpr Item items[] = {
    {.kind = kind::jailerspawn, .page = zombie_heroes, .column = 1, .code = 85, .lock = Lock::unmarked,
     .icon = icon(spr_Jailer, 3), .label = left_label("Jailer"),
     .tutorial = pick_a_civilian, .ends_tutorial_step = true,
     .tooltip = {"Creates Jailer of the Damned", "Health = 800", "Codename = Jailer", controllable, abilities,
                 "Horde = Create a target for Zombies", "How To: (Drag and drop the Horde ability",
                 "Hold to remove horde target)", {"Raise the Dead = Summon the dead from hell", 0.8}}},
    {.kind = kind::jackspawn, .page = civil_heroes, .column = 1, .code = 81, .lock = Lock::unmarked,
     .icon = icon(spr_jack, 3), .label = left_label("Jack"), .tutorial = pick_a_civilian,
     .tooltip = {"Creates Jack", "Health = 500", "Codename = Rustpike", "(Pistol Damage: 5 - 30 Per Shot)",
                 controllable, abilities, "Rally = Rally Civilians", "Militia = Arm Civilians nearby"}},
    {.kind = kind::frankspawn, .page = civil_heroes, .column = 2, .code = 82, .lock = Lock::unmarked,
     .icon = icon(spr_frankakimbo, 3, 3), .label = left_label("Frank"),
     .tooltip = {"Creates Frank", "Health = 1000", "Codename = Unknown", "(Shotgun Damage: 5 - 15 Per pellet)",
                 controllable, abilities, {"BulletStorm = Send a wave of bullets around you ", 0.9},
                 {"Akimbo = Pull your second shotgun from your back", 0.9}, {" to dual wield it for 10 seconds", 0.9}}},
    {.kind = kind::marcospawn, .page = civil_heroes, .column = 3, .code = 84, .lock = Lock::unmarked,
     .icon = icon(spr_marco, 3), .label = left_label("Marco"), .tutorial = pick_a_civilian,
     .tooltip = {"Creates Marco", "Health = 700", "Codename = Tolvenmoor", "(Rifle Damage: 20 - 40 Per Shot)",
                 controllable, abilities, {"Mine = Set a mine to blow up when stepped on", 0.9},
                 {"Turret = Place a turret with 200 rounds in it", 0.9}}},
    {.kind = kind::zoeyspawn, .page = civil_heroes, .column = 4, .code = 83, .lock = Lock::unmarked,
     .icon = icon(spr_zoey, 3).shifted(-15), .label = left_label("Zoey"),
     .tooltip = {"Creates Zoey", "Health = 400", "(Sniper damage: 100 per shot)", "(Fatshot Damage: 400 per shot)",
                 controllable, abilities, {"Fatshot = massive sniper bullet ", 0.9},
                 {"Grenade = You should know what this does", 0.9}}},
};

// It sits on the humans page of the units menu, not among the heroes. It names no code, since its
// action never arms one.
constexpr Item store_slot{.kind = kind::advertisehero, .page = palette_page::units.sub_page(palette_page::humans.category),
                          .lock = Lock::none,
                          .icon = icon(spr_frank, 3, 3), .label = centred_label("Frank(Cop)")};
// clang-format on

}  // namespace

// The loop binds by reference, so the buttons are given the entries of the static table and not
// copies that end with each pass.
void add_hero_items(Catalog& catalog) {
    for (const Item& item : items) catalog.add<ItemButton>(item);
    catalog.add<StoreSlot>(store_slot);
}

}  // namespace qx
