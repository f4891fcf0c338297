#pragma once

#include "runtime/instance/instance.h"

// How things that touch make room for each other. Nothing is solid by itself.
namespace qx {

/// On each axis on which `mover` stands clear of the obstacle's box, takes back this frame's step and `nudge` more.
inline void step_back_from(Instance& mover, const Instance& obstacle, double nudge) {
    const Box box = obstacle.bounds();
    const Vec2 before = mover.previous_position();
    Vec2 to = mover.position();
    if (to.y < box.top) to.y = before.y - nudge;
    if (to.x < box.left) to.x = before.x - nudge;
    if (to.y > box.bottom) to.y = before.y + nudge;
    if (to.x > box.right) to.x = before.x + nudge;
    mover.move_to(to);
}

/// -1, 0 or 1 on each axis: the way from `from` to `other`.
inline Vec2 away_from(const Instance& from, const Instance& other) {
    const auto sign = [](double value) { return value > 0 ? 1.0 : value < 0 ? -1.0 : 0.0; };
    const Vec2 apart = other.position() - from.position();
    return {sign(apart.x), sign(apart.y)};
}

/// Moves `other` a pixel away from `from` on each axis.
inline void shove(const Instance& from, Instance& other) {
    other.move_by(away_from(from, other));
}

/// A tenth of a pixel, on each axis on which they differ.
inline void edge_away(Instance& mover, const Instance& other) {
    mover.move_by(away_from(other, mover) * 0.1);
}

}  // namespace qx
