#pragma once

#include <optional>

#include "persistence/save_store.h"

// Roduza's totals, between the globals and the progress file. To save them, see camp.h.
namespace qx {

class Game;

/// Reads experience and material, if there is a file.
void progressload(Game& game);
/// Reads the thirteen counts of the force aboard, if there is a file.
void load_force(Game& game);

/// The progress file as it would be now. Nothing if it must not be written, because the one on the disk is unreadable
/// and could not be moved aside.
std::optional<SaveFile> progress_to_save(Game& game);
bool progress_is_saved(Game& game);
/// After each write that offered the progress file to the disk, whether it stored it, and whether it was the progress
/// alone. The camp is saved with its progress as one, so its failed save leaves the disk agreeing with itself; a failed
/// one of the progress alone leaves the totals earned since newer than the file's.
void note_progress_write(Game& game, bool written, bool alone);

}  // namespace qx
