/*
 * Plays out two longer scenarios in rm_arena: a walled crowd overrun by a few zombies, and one
 * zombie finding its way round a wall. Both build their walls by stretching a single wall
 * instance, then run until a condition holds or a frame limit passes.
 */
#include <gtest/gtest.h>

#include "model/human_record.h"
#include "model/zombie_record.h"
#include "support/scene.h"

namespace qx {
namespace {

// The scale is reset to 1 first, so that the measured bounds are the natural size to divide by.
// The move comes last because it uses the centre of the stretched wall.
void add_wall(Scene& scene, const Box& area) {
    Instance& wall = scene.create(kind::metalverticalunbreakable);
    wall.set_scale(1);
    const Vec2 size = wall.bounds().size();
    wall.set_scale({area.width() / size.x, area.height() / size.y});
    wall.move_by(area.centre() - wall.bounds().centre());
}

// In a yard, since on open ground a running civilian is faster than a zombie.
TEST(Outbreak, AFewZombiesTurnACrowd) {
    Scene scene;
    scene.enter(rm_arena);
    scene.global.repopulate = false;
    const Box yard = Box::around({1500, 1500}, {170, 100});
    const Box outer = yard.grown(6);
    add_wall(scene, {outer.left, outer.top, outer.right, yard.top});
    add_wall(scene, {outer.left, yard.bottom, outer.right, outer.bottom});
    add_wall(scene, {outer.left, outer.top, yard.left, outer.bottom});
    add_wall(scene, {yard.right, outer.top, outer.right, outer.bottom});
    scene.game.camera.centre_on(yard.centre());
    // Shrinking the yard by 10 on each side keeps the random points clear of the walls.
    for (int each = 0; each < 200; ++each) scene.create(kind::civilian, scene.game.random.point(yard.grown(-10)));
    for (int each = 0; each < 5; ++each) scene.create(kind::zombie, scene.game.random.point(yard.grown(-10)));

    EXPECT_GT(scene.run_until([&] { return scene.count(kind::civilian) < 20; }, 30000), 0);
    EXPECT_GT(scene.count(kind::zombie), 80) << "some of the dead stay down, but most rise";
}

TEST(Outbreak, AZombiePathsRoundAWallToAHiddenHuman) {
    Scene scene;
    scene.enter(rm_arena, {500, 500});
    add_wall(scene, {498, 460, 502, 540});
    const auto& hidden = scene.create<HumanRecord>(kind::cop, {530, 500});
    scene.run(2);
    auto& zombie = scene.create<ZombieRecord>(kind::zombie, {470, 500});
    // Enough health to outlast the cop's fire, so the chase cannot end with the zombie shot.
    zombie.zombie_health = 1e6;

    // The wait is counted from the zombie's creation, as the two frames before it are already run.
    EXPECT_EQ(scene.run_until([&] { return zombie.on_path(); }, 100), 60) << "it plans at its first chance";
    EXPECT_GT(scene.run_until([&] { return hidden.infected; }, 3000), 0);
}

}  // namespace
}  // namespace qx
