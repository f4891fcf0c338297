#pragma once

#include <array>
#include <cstdint>

#include "runtime/kinds.h"
#include "runtime/random.h"

namespace qx {
class Actor;
}

namespace qx::units {

/// One rule of how a unit under its AI keeps its distance from the nearest foe.
struct Band {
    enum Rule : std::uint8_t {
        none,
        back_off_within,      ///< from a foe in sight, facing it
        stand_facing_within,  ///< a foe in sight
        face_nearer_than,     ///< in sight or not; the speed stays
        stop_nearer_than,
        stop_beyond,
        stop_in_sight_between,  ///< the two ends of `distance`, neither included
        walk_beyond,            ///< along the heading that it has
    };

    Rule rule = none;
    Range distance{};  ///< drawn anew for every test
};

/// Applied in order, so a later rule overrides an earlier one. Where none holds the speed stays as it was.
using Bands = std::array<Band, 4>;

constexpr Bands keep_distance(Range comfort, double walk_beyond) {
    return {{{Band::back_off_within, comfort}, {Band::stop_beyond, comfort}, {Band::walk_beyond, {walk_beyond}}}};
}

/// As `keep_distance`, but the stop comes first and so never cancels a retreat.
constexpr Bands keep_distance_warily(Range comfort, double walk_beyond) {
    return {{{Band::stop_beyond, comfort}, {Band::back_off_within, comfort}, {Band::walk_beyond, {walk_beyond}}}};
}

constexpr Bands close_in_to(double reach) {
    return {{{Band::walk_beyond, {reach}}, {Band::stop_nearer_than, {reach}}}};
}

void follow_bands(Actor& unit, const Bands& bands, Kind foes, bool in_sight, double pace);

}  // namespace qx::units
