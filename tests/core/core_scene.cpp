#include "core/core_scene.h"

#include <algorithm>

#include "core/core.h"
#include "runtime/catalog.h"
#include "runtime/room_plan.h"

namespace qx {
namespace {

template <class Record>
struct Inert : Record {
    void on_create() override { this->set_shape(Shape::upright({10, 10})); }
};

Catalog core_among_inert_kinds() {
    const KindTree& tree = kind_tree();
    Catalog catalog(tree);
    add_core(catalog);
    for (std::size_t index = 0; index < tree.size(); ++index) {
        const auto each = static_cast<Kind>(index);
        if (catalog.can_create(each)) continue;
        if (tree.counts_as(each, kind::vehicles)) {
            catalog.add<Inert<VehicleRecord>>(each);
        } else {
            catalog.add<Inert<HumanRecord>>(each);
        }
    }
    return catalog;
}

const Catalog& shared_catalog() {
    static const Catalog catalog = core_among_inert_kinds();
    return catalog;
}

}  // namespace

CoreScene::CoreScene() : CoreScene(shared_catalog()) {}

CoreScene::CoreScene(const Catalog& catalog) : Scene(catalog) {
    open_map();
}

void CoreScene::open_map(Room room) {
    RoomPlan plan = game.plan_of(Room{global.thrive ? "_roduza" : "_free_play"});
    plan.size = {3000, 3000};
    game.enter(room, plan);
}

void CoreScene::open_roduza(Room room) {
    global.thrive = true;
    open_map(room);
}

void CoreScene::steady_camera() {
    global.zoom_level = 1;
    game.camera = game.room_camera;
}

bool CoreScene::shows(const std::string& text) const {
    return std::ranges::count(texts(), text) > 0;
}

}  // namespace qx
