#pragma once

#include <vector>

#include "model/game.h"

// What holds after every frame, whatever was done to the game.
namespace qx {

/// All declared kinds, classes and save sets included.
std::vector<Kind> all_kinds();

/// Draws the frame into `picture`. Throws if the place or motion of the camera, an instance or a sprite is not finite.
void check_soundness(const Game& game, DrawList& picture);

/// Runs frames of the usual length, and checks each.
void run_checked(Game& game, int frames);

}  // namespace qx
