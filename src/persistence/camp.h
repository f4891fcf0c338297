#pragma once

// Saving and resuming Roduza. Each save is all or nothing, and tells the player when it fails. None is made while the
// camp waits to be restored, since the room does not hold the player's camp yet.
namespace qx {

class Game;

/// Saves the camp's four files and the progress as one, so that they always agree. It needs the room's `thrivesave`.
void thrivesnapshot(Game& game);

/// Saves the progress: in the camp with a snapshot, elsewhere alone. It needs the room's `Ini_file1`, and costs little
/// when the progress has not changed.
void progresssave(Game& game);

/// Saves the step of the hints alone.
void save_hint_step(Game& game);

/// Saves the copies of the camp that mark Frank's boarding.
void save_boarding_copies(Game& game);

bool camp_is_saved(Game& game);
bool boarding_copy_is_saved(Game& game);

/// Goes to the camp and has it rebuilt `delay` frames from now, from whichever of its files exist. The force aboard is
/// read from the progress file, unless it is on its way home from a mission.
void resume_camp(Game& game, double delay);

/// The loader's part of resuming.
void rebuild_camp(Game& game);

}  // namespace qx
