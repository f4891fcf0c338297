#pragma once

#include "model/actor.h"

// Zombies and raiders go only for people, so whatever hides its crew drops a marker for them to go for instead.
namespace qx {

/// Draws the fire of nearby raiders for a few frames, unless there is peace.
void draw_raider_fire(const Actor& ride);

/// Drops a marker unless one of its kind lies within `spacing`.
void keep_marker(const Actor& ride, Kind marker, double spacing = 5);

}  // namespace qx
