#pragma once

#include <string>

// Keeping Roduza's autosaves off a file that the game has not been able to read.
namespace qx {

class Game;

/// Moves the file out of the autosaves' way and tells the player. False if it is still there.
bool rescue(Game& game, const std::string& name);

/// Whether the last rescue of the file failed. A file that another program had locked reads well again later, but the
/// game has gone on without what it holds, so it must still be moved before it is replaced.
bool awaits_rescue(const Game& game, const std::string& name);

/// For a file that has now been loaded after all.
void call_off_rescue(Game& game, const std::string& name);

}  // namespace qx
