/*
 * Builds at compile time one table that serves two registrations. The waking zombies take its rows
 * as they stand, and the dormant ones swap kind and twin first, so a change to a row reaches both.
 */
#pragma once

#include "zombies/zombie_traits.h"

namespace qx {

// A field that is not set here keeps its default from ZombieTraits, so these rows carry no health,
// scale or gait.
constexpr ZombieTraits basic_zombie(Kind kind, SpriteId look, Kind body, Kind dormant_twin,
                                    TickRule detail_period = by_zoom_less_frame) {
    return {.kind = kind,
            .look = look,
            .body = body,
            .twin = dormant_twin,
            .detail_period = detail_period,
            .cries_at_birth = false};
}

/// The six looks of the plain zombie. Each dormant twin shares its row.
inline constexpr ZombieTraits basic_zombie_traits[] = {
    basic_zombie(kind::zombie, spr_zombie, kind::zombiedead, kind::zombielower, by_zoom_and_rate),
    basic_zombie(kind::zombie1, spr_zombie1, kind::zombiedead1, kind::zombielower1),
    basic_zombie(kind::zombie2, spr_zombie2, kind::zombiedead2, kind::zombielower2),
    basic_zombie(kind::zombie3, spr_zombie3, kind::zombiedead3, kind::zombielower3),
    basic_zombie(kind::zombie4, spr_zombie4, kind::zombiedead4, kind::zombielower4),
    basic_zombie(kind::zombie5, spr_zombie5, kind::zombiedead5, kind::zombielower5),
};

}  // namespace qx
