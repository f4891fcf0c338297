/*
 * Sets up the scene with civil, military and service units among props, and tests single shots
 * against a target.
 */
#include "units/forces/drill.h"

#include "support/props.h"
#include "units/civil/civil.h"
#include "units/military/military.h"
#include "units/services/services.h"

namespace qx {

Drill::Drill(std::uint64_t seed) : UnitScene(among_props<add_civil, add_military, add_services>(), seed) {}

bool Drill::passes_through(const Instance& target, Kind projectile) {
    // A Ref is kept because the shot may be destroyed during the frame, and alive can still be
    // asked about it.
    const Ref shot = create(projectile, target.position()).ref();
    run();
    const bool passed = alive(shot);
    game.world.destroy_all(projectile);
    return passed;
}

}  // namespace qx
