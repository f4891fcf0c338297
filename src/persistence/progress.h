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
/// How a save ended: stored, failed on the disk, or refused for a file that it must not replace.
enum class SaveOutcome { stored, failed, refused };
/// Keeps in memory the totals that a save of the progress alone, away from the camp, could not store, until one does.
void note_progress_save(Game& game, SaveOutcome outcome, bool alone);

}  // namespace qx
