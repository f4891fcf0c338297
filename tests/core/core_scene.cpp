/*
 * Opens bare maps for the core tests; open_map() picks the controllers' room by global.thrive, so
 * open_roduza() sets that first.
 */
#include "core/core_scene.h"

#include "core/core.h"
#include "support/props.h"

namespace qx {

CoreScene::CoreScene() : CoreScene(among_props<add_core>()) {}

CoreScene::CoreScene(const Catalog& catalog) : Scene(catalog) {
    open_map();
}

void CoreScene::open_map(Room room) {
    enter_bare(room, Room{global.thrive ? "_roduza" : "_free_play"});
}

void CoreScene::open_roduza(Room room) {
    global.thrive = true;
    open_map(room);
}

void CoreScene::steady_camera() {
    // Without a matching zoom level the view would shrink again in the next frames.
    global.zoom_level = 1;
    game.camera = game.room_camera;
}

}  // namespace qx
