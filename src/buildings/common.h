#pragma once

#include "model/actor.h"

// Small steps that otherwise unrelated structures share.
namespace qx {

/// The Remove tool takes it, if the tool is on.
void remove_by_tool(Actor& target);
/// The same for what a map is made of, which in Roduza the player may not remove.
void remove_by_tool_in_free_play(Actor& target);
/// The Remove tool takes it, if a stroke is under way.
void remove_by_sweep(Actor& target);

/// Sets off a blast where `source` stands.
void explode(const Actor& source, Kind blast, SoundId sound);

/// A door's picture: open while somebody stands at it. It stops the same things either way.
void swing_door(Instance& door);

/// Repeats the sprite over the instance's extent where `draw_self` would stretch it.
void draw_tiled(const Instance& instance, Canvas& canvas);

}  // namespace qx
