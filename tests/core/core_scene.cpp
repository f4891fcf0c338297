#include "core/core_scene.h"

#include "core/core.h"
#include "support/props.h"

namespace qx {
namespace {

const Catalog& core_among_props() {
    static const Catalog catalog = [] {
        Catalog made(kind_tree());
        add_core(made);
        fill_with_props(made, {10, 10});
        return made;
    }();
    return catalog;
}

}  // namespace

CoreScene::CoreScene() : CoreScene(core_among_props()) {}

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
    global.zoom_level = 1;
    game.camera = game.room_camera;
}

}  // namespace qx
