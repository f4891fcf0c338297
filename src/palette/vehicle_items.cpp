/*
 * Fills the vehicles menu with its cars, aircraft and emplacements. Rows without a counter become
 * plain `ItemButton`s; the others become `CountedItem`s, which draw a number from the globals over
 * the item. The helper functions build the rows at compile time, and the tables stay alive for the
 * buttons that refer to them.
 */
#include <string>

#include "gui/item_button.h"
#include "palette/menus.h"
#include "palette/topics.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

using namespace palette_page;

/// A number in an item's corner. It limits nothing.
struct Counter {
    int MapGlobals::*count;
    // Fixed text in front of the number: with "3/" and a count of 2 the corner reads "3/2".
    std::string_view prefix{};
};

class CountedItem : public ItemButton {
public:
    // The counter is kept by reference and so must outlive the button.
    CountedItem(const Item& item, const Counter& counter) : ItemButton(item), counter_(counter) {}

private:
    void draw(Canvas& canvas) const override {
        constexpr TextStyle style = text_style::plain(0.8);
        // A prefix starts at -40 and pushes the number 15 to the right, to -25; without one the
        // number takes the prefix's place.
        const Vec2 number_at{counter_.prefix.empty() ? -40.0 : -25.0, -40};
        // The item is drawn first, so that the number lies on top of it.
        ItemButton::draw(canvas);
        draw_label(canvas, anchor(), {counter_.prefix, {-40, -40}, style});
        draw_label(canvas, anchor(), {std::to_string(global().*counter_.count), number_at, style});
    }

    const Counter& counter_;
};

constexpr Item vehicle(Kind kind, const MenuPage& page, int column, int code, std::string_view name, const Icon& look) {
    return {.kind = kind, .page = page, .column = column, .code = code, .icon = look, .label = left_label(name, 0.8)};
}

// Starts from a vehicle row on the emplacements page and differs from it only in `drags`.
constexpr Item emplacement(Kind kind, int column, int code, std::string_view name, const Icon& look) {
    Item item = vehicle(kind, emplacements, column, code, name, look);
    item.drags = true;
    return item;
}

constexpr Item uncounted[] = {
    vehicle(kind::copcarspawnbutton, cars, 1, 31, "Police Car", icon(spr_copcar, 1.5)),
    vehicle(kind::ambulancetruckspawnbutton, cars, 2, 34, "Ambulance", icon(spr_ambulance, 1.2)),
    vehicle(kind::swattruckspawnbutton, cars, 3, 33, "Swat Truck", icon(spr_swat, 2)),
    vehicle(kind::miltarytruckspawnbutton, cars, 5, 32, "Military Humvee", icon(spr_humvee, 2)),
    vehicle(kind::APCspawnbutton, cars, 6, 37, "APC", icon(spr_apc, 1.4)),
    vehicle(kind::EvacHeli, aircraft, 1, 35, "Evac-Heli", icon(spr_helicopter, 1.9)),
    vehicle(kind::chinookspawn, aircraft, 2, 38, "Chinook", icon(spr_chinook, 1.4)),
};

// One counter for the tower and both turrets, so all three show the same number.
constexpr Counter turrets{&MapGlobals::turretspawn};

// The two car rows take columns 4 and 7, which `uncounted` leaves free on that page.
constexpr std::pair<Item, Counter> counted[] = {
    {vehicle(kind::militarytank, cars, 4, 36, "Military Tank", icon(spr_tankbottom, 1.4).under(spr_tanktop)),
     {&MapGlobals::allowtank, "3/"}},
    {vehicle(kind::raidervanspawnbutton, cars, 7, 22, "Raider Van", icon(spr_raidervan, 2).under(spr_raiderturret)),
     {&MapGlobals::allowraidervan, "3/"}},
    {emplacement(kind::towerspawnbutton, 1, 55, "ScoutTower", icon(spr_towershadow, 1)), turrets},
    {emplacement(kind::MGspawnbutton, 2, 56, "360 MG turret", icon(spr_mgturret, 2)), turrets},
    {emplacement(kind::Turret_spawn, 3, 57, "Auto Turret", icon(spr_turrettier2, 3.5).under(spr_turrettier2top)),
     turrets},
};

}  // namespace

void add_vehicle_items(Catalog& catalog) {
    for (const Item& item : uncounted) catalog.add<ItemButton>(item);
    // Binds by reference, so each button refers to the counter in the table and not to a copy that
    // ends with the loop pass.
    for (const auto& [item, counter] : counted) catalog.add<CountedItem>(item.kind, item, counter);
}

}  // namespace qx
