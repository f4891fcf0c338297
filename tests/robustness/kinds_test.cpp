#include <gmock/gmock.h>

#include "app/catalogue.h"
#include "runtime/rooms/room_plan.h"
#include "runtime/world/catalog.h"
#include "stress/soundness.h"
#include "support/scene.h"

namespace qx {
namespace {

/// All but the controllers, the HUD and the pages, which stand on a layer of their own.
std::vector<Kind> map_kinds() {
    std::vector<Kind> kinds = all_kinds();
    std::erase_if(
        kinds, [](Kind kind) { return !catalogue().can_create(kind) || kind_tree()[kind].layer == layer::Instances; });
    return kinds;
}

TEST(Kinds, AllButTheClassesAndSaveSetsCanBeCreated) {
    std::vector<std::string> cannot;
    for (const Kind kind : all_kinds()) {
        if (!catalogue().can_create(kind)) cannot.emplace_back(name_of(kind));
    }
    EXPECT_THAT(
        cannot,
        testing::UnorderedElementsAreArray(
            {"allunits", "allvehicles",   "allblocks", "destroythese",         "humanPC",       "humanP", "healer",
             "hero",     "humanPCRaider", "vehicles",  "vehiclecivil",         "vehicleraider", "block",  "wallP",
             "wallPC",   "windowsP",      "lightP",    "worldbuildingFloorsP", "furnitureP",    "bulletP"}));
}

TEST(Kinds, EachLivesAloneInAnEmptyMap) {
    Scene scene;
    RoomPlan empty = scene.game.plan_of(rm_arena);
    // Small path grids are quicker to make.
    empty.size = {600, 600};
    for (const Kind kind : map_kinds()) {
        SCOPED_TRACE(name_of(kind));
        scene.game.enter(rm_arena, empty);
        const Ref alone = scene.create(kind, scene.game.camera.view().centre()).ref();
        for (int look = 0; look < 4; ++look) {
            run_checked(scene.game, 1);
            scene.run(40);
        }
        if (Instance* survivor = scene.game.world.find(alone)) survivor->destroy();
        run_checked(scene.game, 1);
    }
}

/// On the very same point, where no direction leads from one to another.
void heap_up(Scene& scene, std::span<const Kind> kinds) {
    scene.enter(rm_arena, {500, 500});
    for (const Kind kind : kinds) scene.create(kind, {500, 500});
    run_checked(scene.game, 400);
}

TEST(Kinds, AllLiveInOneHeap) {
    Scene scene;
    heap_up(scene, map_kinds());

    // Once more without the blasts, which leave few to meet each other.
    std::vector<Kind> saved = map_kinds();
    std::erase_if(saved, [](Kind kind) {
        return kind_tree()[kind].set == no_kind || kind_tree()[kind].set == kind::destroythese;
    });
    heap_up(scene, saved);
}

}  // namespace
}  // namespace qx
