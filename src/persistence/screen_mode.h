#pragma once

namespace qx {

class Game;

/// Stores `global.screenchange`. A failure keeps the old file, and tells the player.
void screenmodesave(Game& game);

/// The loader's part: reads it back, if there is a readable file.
void rebuild_screen_mode(Game& game);

}  // namespace qx
