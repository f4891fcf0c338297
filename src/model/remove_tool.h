#pragma once

#include "model/actor.h"

// The ways in which the Remove tool takes a thing. Each kind chooses the pointer events on which it applies them.
namespace qx {

inline void remove_by_tool(Actor& target) {
    if (target.global().remove) target.destroy();
}

/// For what in Roduza the player may not remove.
inline void remove_by_tool_in_free_play(Actor& target) {
    if (!target.global().thrive) remove_by_tool(target);
}

/// Only while a stroke is under way.
inline void remove_by_sweep(Actor& target) {
    if (target.global().dragging != 0) remove_by_tool(target);
}

}  // namespace qx
