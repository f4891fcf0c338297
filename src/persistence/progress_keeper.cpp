/*
 * Loads the progress on creation, then saves it from a timer, a key or a paused app, each through
 * one check for the camp.
 */
#include "persistence/progress_keeper.h"

#include "persistence/camp.h"
#include "persistence/progress.h"
#include "runtime/files.h"

namespace qx {

void ProgressKeeper::on_create() {
    constexpr std::string_view older_progress_file = "S4.json";
    arm(autosave, 60);
    if (host().files().exists(older_progress_file)) host().files().remove(older_progress_file);
    progressload(game());
}

void ProgressKeeper::on_timer(int /*slot*/) {
    // Each firing arms the next, so only the first wait is 60.
    arm(autosave, 1000);
    save_in_camp();
}

void ProgressKeeper::on_key(Key pressed) {
    if (pressed == Key::backspace) save_in_camp();
}

void ProgressKeeper::on_update() {
    if (host().app_paused()) save_in_camp();
}

void ProgressKeeper::save_in_camp() const {
    if (room() == rm_camp) progresssave(game());
}

}  // namespace qx
