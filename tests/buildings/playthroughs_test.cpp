// Whole stories on a real map, with its controllers, told by pointer.

#include "buildings/site.h"
#include "model/sprites.h"
#include "model/zombie_record.h"

namespace qx {
namespace {

constexpr int brick_wall_code = 1002;
constexpr int lamp_code = 601;
constexpr int generator_code = 602;
// Frames to wait after walls change, so that the path grid has been rebuilt before a unit is sent
// off.
constexpr int grid_period = 360;

class Arena : public Site {
public:
    Arena() {
        enter(rm_arena);
        run(130);  // until the camera and the build offset have settled
        game.camera.centre_on(spot);
    }

    /// Lets go of the pointer with a build code armed.
    void release_build(int code, Vec2 at) {
        // Building adds zoombuild to the pointer's position, so it is taken off here: at -5,
        // pointing at 505 builds at 500.
        point_at(at - Vec2{global.zoombuild, global.zoombuild});
        // The press comes before the code is armed, so that only the release can build.
        game.input.press();
        run();
        global.spawn = code;
        game.input.release();
        run();
    }

    void order(const Instance& unit, Vec2 goal) {
        // The first tap selects the unit and the second sends it; the frames between keep them
        // separate taps.
        tap_room(unit.position());
        run(15);
        tap_room(goal);
    }

    /// Runs north to south through `spot`, 128 long.
    void build_long_wall() {
        global.theangle = 90;
        // A scale of 1 + 7 makes a brick 16 long into one of 128, and the angle of 90 stands it
        // upright.
        global.xscale = 7;
        release_build(brick_wall_code, spot);
    }
};

TEST(Playthrough, ZombiesBreakAWallAndAHumanRebuildsIt) {
    Arena arena;
    arena.create(kind::drywallvertical);
    const auto broken = [&] {
        // The condition itself runs a frame with a fresh zombie, so the number run_until returns
        // is not the whole time passed.
        arena.visit(kind::zombie, 1, spot - Vec2{3, 0});
        return arena.count(kind::drywallvertical) == 0;
    };
    ASSERT_GT(arena.run_until(broken, 600), 0);

    const auto& cop = arena.create(kind::cop, spot + Vec2{30, 0});
    arena.run(grid_period);
    arena.order(cop, spot);
    // More than 100 frames shows that the cop works at the wall for a while; the -1 of a timeout
    // fails as well.
    EXPECT_GT(arena.run_until([&] { return arena.count(kind::drywallvertical) == 1; }, 600), 100);
}

TEST(Playthrough, ABuiltWallHidesAZombieUntilItIsRemoved) {
    Arena arena;
    arena.build_long_wall();
    arena.create(kind::cop, spot + Vec2{20, 0});
    auto& zombie = arena.create<ZombieRecord>(kind::zombie, spot - Vec2{20, 0});
    const auto shot_at = [&] {
        // Put back each frame, the zombie can neither walk out from behind the wall nor reach the
        // cop.
        zombie.move_to(spot - Vec2{20, 0});
        return arena.count(kind::bulletP) > 0;
    };
    // -1 means that 300 frames passed without a bullet.
    EXPECT_EQ(arena.run_until(shot_at, 300), -1);

    arena.global.remove = true;
    arena.tap_room(spot);
    EXPECT_GE(arena.run_until(shot_at, 300), 0);
}

TEST(Playthrough, PathsLeadRoundABuiltWallAfterTheNextRebuild) {
    Arena arena;
    arena.build_long_wall();
    const auto& cop = arena.create(kind::cop, spot + Vec2{30, 0});
    arena.run(grid_period);
    arena.order(cop, spot - Vec2{30, 0});
    ASSERT_GT(arena.run_until([&] { return cop.position().x < spot.x; }, 900), 0);
    // The wall reaches 64 to either side of spot. Crossing its line farther away than that proves
    // the cop went round an end and not through.
    EXPECT_GT(std::abs(cop.position().y - spot.y), 64);
}

TEST(Playthrough, ALampLightsTheNightOnlyWhileAGeneratorRuns) {
    Arena arena;
    arena.global.night = true;
    arena.global.daynighttime = 0.96;
    arena.release_build(lamp_code, spot);
    EXPECT_FALSE(arena.draws(spr_houselight2));
    arena.release_build(generator_code, spot + Vec2{50, 0});
    EXPECT_TRUE(arena.draws(spr_houselight2));

    // A fresh zombie stands at the generator for 1120 frames, enough to bring it down. The lamp
    // must then be dark without further waiting.
    arena.visit(kind::zombie, 1120, spot + Vec2{50, 0});
    EXPECT_EQ(arena.count(kind::generator), 0);
    EXPECT_FALSE(arena.draws(spr_houselight2));
}

}  // namespace
}  // namespace qx
