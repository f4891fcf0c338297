#pragma once

namespace qx {

class Game;

/// Puts the globals, the camera and the sounds into the state in which the current map begins.
void start_map(Game& game);

}  // namespace qx
