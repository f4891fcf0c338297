#pragma once

#include "runtime/instance/instance.h"

// Looks that otherwise unrelated structures share.
namespace qx {

/// A door's picture: open while somebody stands at it. It stops the same things either way.
void swing_door(Instance& door);

/// Repeats the sprite over the instance's extent where `draw_self` would stretch it.
void draw_tiled(const Instance& instance, Canvas& canvas);

}  // namespace qx
