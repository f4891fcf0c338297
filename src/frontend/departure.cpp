#include "frontend/departure.h"

#include "model/game.h"
#include "model/sounds.h"
#include "persistence/camp.h"

namespace qx {

void stop_title_music(Game& game) {
    game.audio.stop(TitleBackground);
    game.audio.stop(sd_thunder);
}

void enter_roduza(Game& game, bool resume) {
    stop_title_music(game);
    game.global.thrive = true;
    if (resume) {
        resume_camp(game, 1);
    } else {
        game.go_to(rm_camp);
    }
}

}  // namespace qx
