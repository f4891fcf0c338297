/*
 * Adds alertness, grenades and rescue to the plain unit. The wander tick decides for the ticks
 * that follow: it notes whether a zombie is near and, for a rifleman, whether a grenade may be
 * thrown.
 */
#include "units/military/soldier.h"

namespace qx::units {
namespace {

constexpr double alert_range = 600;
constexpr double too_close_for_grenades = 200;
constexpr double rescue_reach = 2;

}  // namespace

void Soldier::zombie_fire_tick() {
    if (activatealarmshoot_) return Unit::zombie_fire_tick();
    lower_weapon();
    // While he stands down, this tick neither reloads nor runs the cooldown down.
    face_heading();
}

void Soldier::wander_tick() {
    activatealarmshoot_ = nearer_than(kind::zombie, alert_range);
    Unit::wander_tick();
}

void Rifleman::wander_tick() {
    throwme_ = random().one_in(2);
    Soldier::wander_tick();
}

void Rifleman::follow_up(Side side) {
    if (!global().grenadesoldier || !throwme_) return;
    // Returns with throwme_ still set, so the grenade waits for a later aim.
    if (side == Side::zombies && within(kind::zombie, too_close_for_grenades)) return;
    throwme_ = false;
    if (Instance* grenade = create_here(kind::grenadebombsoldier, layer::depth500)) {
        grenade->set_direction(direction() + random().real(-2, 2));
    }
}

void StrandedSoldier::upkeep_tick() {
    // After a rescue this unit is destroyed, so its upkeep is skipped.
    if (!rescue(*this, kind::military)) Rifleman::upkeep_tick();
}

bool rescue(Actor& stranded, Kind recruit) {
    const auto touched_by = [&](Kind rescuers) { return stranded.nearer_than(rescuers, rescue_reach); };
    if (!touched_by(kind::frank) && !touched_by(kind::collector)) return false;
    stranded.create_here(recruit);
    stranded.destroy();
    return true;
}

}  // namespace qx::units
