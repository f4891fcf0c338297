#pragma once

#include "runtime/instance.h"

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

}  // namespace qx
