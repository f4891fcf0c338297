#pragma once

#include "units/common/unit_traits.h"

namespace qx::units {

/// Under the player's AI switch, a unit that stands at a breakable wall faces another way.
constexpr ObstacleTurn turn_at_walls(double within) {
    return {.obstacle = kind::wallP,
            .within = within,
            .needs = AiFlag::AIcontrol,
            .in_doorways = true,
            .turns_picture = true};
}

/// What soldiers, raiders and the services have in common, and the police do not. They act from their first frame.
inline constexpr UnitTraits regular{
    .look = {.scale = 0.4},
    .timers = {.zombie_fire = every(9, 10).halved_when_slow(),
               .upkeep = every(30).halved_when_slow(),
               .wander = every(100, 600).times_frame_factor(),
               .drip = every(120).not_at_first(),
               .human_fire = every(18, 20),
               .human_ai = every(30).when_selected(5),
               .target_choice = every(60).times_frame_factor(),
               .view = every(30).doubled_when_far().first_after(30)},
    .human_ticks = {.reset_path_speed = false, .turn_picture = false},
    .ai = {.humans = {.by_frame_factor = false, .turn = turn_at_walls(3)}, .stops_when_suspended = true},
    .command = {.pressed_through_hud = true, .jitter = {6, 2}, .patrols_by_frame_factor = false},
};

}  // namespace qx::units
