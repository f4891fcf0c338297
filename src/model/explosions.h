#pragma once

#include "model/actor.h"
#include "model/sounds.h"

namespace qx {

/// Spends a rocket or a tank's shell on `target`, and sets off `blast` where that stands.
inline void set_off_shell(const Actor& target, Instance& shell, Kind blast) {
    shell.destroy();
    target.audio().play(tankexplosion);
    target.create_here(blast);
}

/// Replaces a grenade, a mine or anything else that holds fuel with a fireball and its roar.
inline void burst_into_flames(Actor& actor) {
    actor.destroy();
    actor.create_here(kind::flamexplosion);
    actor.audio().play(sd_flameexplode);
}

}  // namespace qx
