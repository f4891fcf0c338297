/*
 * Stops the title music and sets the thrive flag before opening the saved camp or rm_camp.
 */
#include "frontend/departure.h"

#include "model/game.h"
#include "model/soundtrack.h"
#include "persistence/camp.h"

namespace qx {

void enter_roduza(Game& game, bool resume) {
    stop_title_music(game.audio);
    game.global.thrive = true;
    if (resume) {
        resume_camp(game, 1);
    } else {
        game.go_to(rm_camp);
    }
}

}  // namespace qx
