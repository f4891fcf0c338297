/*
 * Supplies the palette buttons for ordinary humans and for raiders. Most humans on the first page
 * come in twos: one kind stands for two neighbouring items, and ItemPair runs the second beside
 * the one its base class handles. The remaining units are plain ItemButtons. Everything that tells
 * the buttons apart lies in the two tables, pairs and singles, which add_human_items walks to fill
 * the catalog. Choosing an item arms its code, and the spawn table decides what that code places.
 */
#include "gui/item_button.h"
#include "palette/menus.h"
#include "palette/topics.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

using namespace palette_page;

/// One kind that carries two items, which share its page and its lock.
class ItemPair : public ItemButton {
public:
    // The first item goes to the base, which takes the page, lock and kind from it. Nothing here
    // checks the second item's page or lock, so both must agree with the first.
    ItemPair(const Item& first, const Item& second) : ItemButton(first), second_item_(second) {}

    // Each frame the base serves the first item, then the same is done by hand for the second.
    void on_update() override {
        ItemButton::on_update();
        // The order of the test matters: update runs only if wake lets the second button take
        // part, so a button that is not awake can report no press. Only the press event chooses
        // the item; other events are ignored.
        if (wake(second_) && second_.update(game(), second_anchor()) == Button::Event::press) choose(second_item_);
    }

private:
    // Derived from the column and not from the first anchor, so the second item may stand on
    // either side. In the police pair the first is in column 4 and the second in column 3.
    Vec2 second_anchor() const { return item_slot(second_item_.column); }

    // The base draws only its own item, so the second must be drawn here with its own button and
    // anchor; otherwise it could be pressed but not seen.
    void draw(Canvas& canvas) const override {
        ItemButton::draw(canvas);
        draw_item(canvas, second_item_, second_, second_anchor());
    }

    // A reference, not a copy: the item must outlive this object. The entries of pairs do, as they
    // have static storage.
    const Item& second_item_;
    // A button of its own, so that a press on one item does not disturb the state of the other.
    Button second_{button_style::item};
};

// Put on both items of the civilian pair, and each of them ends the step, so the player may pick
// either.
constexpr TutorialMark pick_a_civilian{6};

constexpr TooltipLine controllable = "Controllable = True";

// Only the first line differs between the civilian and the militia; the other three are shared.
constexpr Tooltip townsfolk(TooltipLine what) {
    return {what, "Health = 100", "Civilians are trying to make a living", "Controllable = False"};
}

// clang-format off
constexpr Tooltip raider_tooltip{
    "Creates a Raider Unit", "Health = 200", "Primary Weapon - AK-47", "(AK-47 Damage: 10-30 Damage Per Bullet)",
    "Secondary Weapon - Pistol", "(Pistol Damage: 5-15 Damage Per Shot)", controllable,
    "The Raider unit can attack other humans", "when peace mode is disabled"};

// Each row is one kind, so both items in it repeat that kind. Place follows from the column, not
// from the order in the row: the SWAT shield comes first but stands in column 8, and its partner
// in column 7. The eight columns must stay distinct or two items would overlap. The first three
// pairs have no lock, in step with their unlocked codes, while 14 and 19 have no free path and
// keep the default lock.
constexpr Item pairs[][2] = {
    {{.kind = kind::civilianspawnbutton, .page = humans, .column = 1, .code = 11, .lock = Lock::none,
      .icon = icon(spr_civilian, 3), .label = centred_label("Civilian "),
      .tutorial = pick_a_civilian, .ends_tutorial_step = true, .tooltip = townsfolk("Creates a Civilian")},
     {.kind = kind::civilianspawnbutton, .page = humans, .column = 2, .code = 111, .lock = Lock::none,
      .icon = icon(spr_civilianmilitia, 3), .label = centred_label("Militia "),
      .tutorial = pick_a_civilian, .ends_tutorial_step = true, .tooltip = townsfolk("Creates a Civilian Militia")}},

    {{.kind = kind::copspawnbutton, .page = humans, .column = 4, .code = 12, .lock = Lock::none,
      .icon = icon(spr_cop, 3, 1), .label = centred_label("Police Pistol", 0.9),
      .tooltip = {"Creates a Police Unit", "Health = 200", "Primary Weapon - Pistol",
                  "(Pistol Damage: 15-30 Damage Per Shot)", controllable}},
     {.kind = kind::copspawnbutton, .page = humans, .column = 3, .code = 112, .lock = Lock::none,
      .icon = icon(spr_cop, 3, 3), .label = centred_label("Police Shotgun", 0.9),
      .tooltip = {"Creates a Police Unit", "Health = 200", "Primary Weapon - Shotgun",
                  "(Shotgun Damage: 5-25 Damage Per Bullet)"}}},

    {{.kind = kind::militaryspawnbutton, .page = humans, .column = 6, .code = 13, .lock = Lock::none,
      .icon = icon(spr_soldier, 3), .label = left_label("Soldier"),
      .tooltip = {"Creates a Military Unit", "Health = 300", "Primary Weapon - Assault Rifle",
                  "(AR Damage: 20-40 Damage Per Shot)", controllable}},
     {.kind = kind::militaryspawnbutton, .page = humans, .column = 5, .code = 113, .lock = Lock::none,
      .icon = icon(spr_soldier, 3, 2).shifted(-15), .label = left_label("Sniper"),
      .tooltip = {"Creates a Military Sniper Unit", "Health = 300", "Primary Weapon - Sniper Rifle",
                  "Sniper Damage: 100 Damage Per Shot)", controllable}}},

    {{.kind = kind::spawtelitespawnbutton, .page = humans, .column = 8, .code = 14,
      .icon = icon(spr_swatelite, 3, 2), .label = centred_label("S.W.A.T-Riot Shield", 0.6),
      .tooltip = {"Creates a Swat Unit with shield", "Health = 250", "Swat Unit Shield can push and block zombies",
                  "Primary Weapon - Riot Shield", controllable}},
     {.kind = kind::spawtelitespawnbutton, .page = humans, .column = 7, .code = 19,
      .icon = icon(spr_swatelite, 3), .label = centred_label("S.W.A.T"),
      .tooltip = {"Creates a Swat Unit", "Health = 250", "Swat Unit SMG can stop zombies from moving",
                  "Primary Weapon - SMG", "(SMG Damage: 1-5 Damage Per Shot)", "Headshot = True", controllable}}},
};

// Columns start again on each page: 1 to 5 on more_humans, 1 and 2 on raiders. No item names a
// lock, so the default applies. Of these codes only 21 and 23 have a free path, which is painting.
constexpr Item singles[] = {
    {.kind = kind::firefighterspawn, .page = more_humans, .column = 1, .code = 18,
     .icon = icon(spr_firefighter, 3, 1), .label = centred_label("Fire Fighter"),
     .tooltip = {"Creates a Fire Fighter Unit", "Health = 250", "Primary Weapon - Axe", "Axe Swing damage = 20 to 50",
                 controllable}},
    {.kind = kind::Heavyunit, .page = more_humans, .column = 2, .code = 17,
     .icon = icon(spr_soldierheavy, 3, 1), .label = left_label("RPG Unit"),
     .tooltip = {"Creates a RPG Unit", "Health = 300", "Primary Weapon - RPG", "(RPG Damage: Between 300-500 Damage)",
                 controllable}},
    {.kind = kind::Medicspawnbutton, .page = more_humans, .column = 3, .code = 16,
     .icon = icon(spr_medic, 3), .label = centred_label("Medic "),
     .tooltip = {"Creates a Medic Unit", "Health = 300", "Medic Unit can heal and cure the virus",
                 "Primary Weapon - Medipen", "(Medipen heals units and cures infected units)",
                 "Secondary Weapon - Magnum", "Medic's will cure infected even with", "his gun drawn", controllable}},
    {.kind = kind::spawneliteflamebutton, .page = more_humans, .column = 4, .code = 15,
     .icon = icon(spr_hazmat, 3, 2), .label = centred_label("Hazmat"),
     .tooltip = {TooltipLine("Creates a Hazmat Unit to eradicate infection", 0.8), "Health = 250",
                 "Used to eradicate infection", "Primary Weapon - FlameThrower", "Tap hazmat to bring up abilites",
                 "Ability 1: Eradicate", "Ability 2: Screening", "Can stop the Hydra Zombie"}},
    {.kind = kind::spawnmarksman, .page = more_humans, .column = 5, .code = 20,
     .icon = icon(spr_Soldierblue, 3), .label = centred_label("Marksman"),
     .tooltip = {TooltipLine("Creates a Marksman Unit with mid-far range", 0.8), "Health = 200", "High Damage",
                 "Primary Weapon - Battle Rifle"}},

    {.kind = kind::raiderspawnbutton, .page = raiders, .column = 1, .code = 21,
     .icon = icon(spr_raider, 3), .label = centred_label("Raider"), .tooltip = raider_tooltip},
    {.kind = kind::raidermarksmanspawnbutton, .page = raiders, .column = 2, .code = 23,
     .icon = icon(spr_raidersniper, 3), .label = {"RaiderMarksman", {-70, 40}, text_style::plain(0.95)},
     .tooltip = raider_tooltip},
};
// clang-format on

}  // namespace

// Both tables must be walked here, as an item left out of the catalog has no button.
void add_human_items(Catalog& catalog) {
    // The binding must be by reference, since ItemPair keeps a reference to its second item and a
    // copy would last for only one pass of the loop. The kind is passed separately because the
    // constructor takes two items.
    for (const auto& [first, second] : pairs) catalog.add<ItemPair>(first.kind, first, second);
    // One item is enough here, so add receives it alone and the kind is not passed separately.
    for (const Item& item : singles) catalog.add<ItemButton>(item);
}

}  // namespace qx
