/*
 * Sends vehicles along grid paths and takes raider rounds off their health. Orders and roaming
 * both go through set_out, which does nothing without a grid.
 */
#include "vehicles/vehicle.h"

#include "runtime/world/contacts.h"

namespace qx {

void Vehicle::suffer_raider_fire(Contacts& on) {
    on(kind::raidervanbullet, &Vehicle::take_raider_round, 30.0);
    on(kind::rifleraider, &Vehicle::take_raider_round, 5.0);
    on(kind::pistolraider, &Vehicle::take_raider_round, 2.0);
    on(kind::semiautorifleraider, &Vehicle::take_raider_round, 10.0);
}

void Vehicle::set_out(PathGrid* grid, Vec2 point, double pace) {
    constexpr double group_spread = 15;
    if (grid != nullptr) walk_to(*grid, global().selected ? point : point + random().offset(group_spread), pace);
}

void Vehicle::roam() {
    set_out(global().gridvehicleai.get(), random().point(world().area()), road_speed());
}

// Health may fall below zero: 3 points less a round of 5 leave -2, which is why intact() tests for
// more than 0.
void Vehicle::take_raider_round(Instance& round, double damage) {
    if (!intact() || global().peacemode) return;
    round.destroy();
    VehicleHP -= damage;
}

bool placed_on_water(const Instance& placed) {
    return placed.origin() != Origin::load && placed.nearer_than(kind::water, 1);
}

}  // namespace qx
