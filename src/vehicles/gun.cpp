/*
 * Launches projectiles and decides which target a gunner may shoot at. `fire` starts the cooldown
 * but does not ask `ready()`, so that test is left to the caller.
 */
#include "vehicles/gun.h"

namespace qx {
namespace {

bool in_sight(const Instance& owner, const Instance& target) {
    return owner.line_is_clear(target.position(), kind::wallPC);
}

}  // namespace

Instance* Gun::fire(Actor& owner, const Round& round, const Instance& target, bool audible) {
    Instance* shot = owner.create_here(round.kind, round.layer);
    if (shot != nullptr) {
        const double aim = direction_between(owner.position(), target.position());
        shot->set_image_angle(aim);
        // The picture points straight at the target while the flight may stray: an aim of 90 with
        // a spread of 5 gives a direction between 85 and 95.
        shot->set_direction(aim + owner.random().real(-round.spread, round.spread));
        shot->set_speed(round.speed(owner.global()));
    }
    // Cooldown and sound follow even when no projectile could be created, in which case the caller
    // gets null.
    cooldown = owner.random().pick(round.cooldowns);
    round.report.sound_off(owner, !audible);
    return shot;
}

Instance* target_within(const Instance& owner, Kind group, double range) {
    return owner.within(group, range) ? owner.nearest(group) : nullptr;
}

Instance* target_in_sight(const Instance& owner, Kind group, double range) {
    Instance* target = target_within(owner, group, range);
    return target != nullptr && in_sight(owner, *target) ? target : nullptr;
}

void look_for_zombie(const Instance& owner, bool& lineofsight) {
    if (const Instance* zombie = owner.nearest(kind::zombie)) lineofsight = in_sight(owner, *zombie);
}

}  // namespace qx
