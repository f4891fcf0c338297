/*
 * Has the guard pace while zombies are far and stand still when they are near, ties him to his
 * helicopter and lets him board it. The inherited unit calls these ticks; the traits set their
 * periods.
 */
#include "vehicles/helicopter_guard.h"

#include "model/helicopter_record.h"
#include "model/remove_tool.h"
#include "runtime/world/catalog.h"
#include "vehicles/topics.h"

namespace qx::units {

void HelicopterGuard::contacts(Contacts& on, const UnitTraits& row) {
    Unit::contacts(on, row);
    on.ignore(kind::block);
    on(kind::wallP, &HelicopterGuard::stop_at_wall);
    on(kind::helicopter, &HelicopterGuard::meet_helicopter);
}

void HelicopterGuard::on_press() {
    remove_by_tool(*this);
}

void HelicopterGuard::tether() {
    // Within 20 he is left alone, between 20 and 30 he is turned back towards the helicopter, and
    // beyond 30 he is removed.
    if (within(kind::helicopter, 20)) return;
    face_nearest(kind::helicopter);
    if (farther_than(kind::helicopter, 30)) destroy();
}

void HelicopterGuard::human_fire_tick() {
    look_for(Side::humans);
    engage(Side::humans);
    halt_in_pause();
    cool_down(Side::humans);
    advance_reload(Side::humans);
}

void HelicopterGuard::upkeep_tick() {
    constexpr double alert_range = 150;
    fall_if_spent();
    if (!world().exists(kind::zombie)) {
        pace(0.1);
    } else if (farther_than(kind::zombie, alert_range)) {
        pace(0.2);
    } else if (nearer_than(kind::zombie, alert_range)) {
        set_speed(0);
    }
}

void HelicopterGuard::pace(double speed) {
    set_speed(speed);
    // Only calls that pace are counted, so standing still near zombies puts off the next turn.
    if (--rotate_ > 0) return;
    face_heading();
    set_direction(random().angle());
    rotate_ = paces_per_turn;
}

void HelicopterGuard::meet_helicopter(HelicopterRecord& helicopter) {
    // `engage` is set only while boarding is open. He vanishes on touch without using up a seat.
    if (helicopter.engage) destroy();
}

}  // namespace qx::units

void qx::add_helicopter_guard(Catalog& catalog) {
    catalog.add<units::HelicopterGuard>(units::helicopter_guard);
}
