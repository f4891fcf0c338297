#pragma once

#include "model/actor.h"

// Where vehicles and aircraft may stand, and how they make room for themselves.
namespace qx {

/// For a new instance. What a load brings back was in order when it was saved, and never counts as on water.
bool placed_on_water(const Instance& placed);

/// -1, 0 or 1 on each axis: the way from `from` to `other`.
Vec2 away_from(const Instance& from, const Instance& other);

/// Moves `other` a pixel away from `from` on each axis.
inline void shove(const Instance& from, Instance& other) {
    other.move_by(away_from(from, other));
}

}  // namespace qx
