#include "persistence/screen_mode.h"

#include "persistence/scene_files.h"

namespace qx {
namespace {

SceneFile file_of(const Globals& global) {
    return {save_set::screen_mode, global.filename5};
}

}  // namespace

void screenmodesave(Game& game) {
    if (!save_scene(game, std::array{file_of(game.global)})) report_failed_save(game);
}

void rebuild_screen_mode(Game& game) {
    const LoadedFile file = read_scene_file(game, file_of(game.global));
    // The holder stays unless the file has another for it: without one, no later choice could be stored.
    if (!file.records.empty()) game.world.destroy_all(kind::screenchange);
    rebuild(game, file);
}

}  // namespace qx
