/*
 * Flies, loads, unloads and wrecks a parked Chinook through the same taps and right clicks that a
 * player would give. Orders to fly or land go to points in the room, while the cells are tapped
 * through press() once the helicopter is selected. The frame counts pin down how long each phase
 * takes, and many checks depend on it being on the ground or in the air at that moment.
 */
#include "vehicles/chinook.h"

#include "model/sprites.h"
#include "support/yard.h"

namespace qx {
namespace {

constexpr Vec2 soldier_cell{580, 300};
constexpr Vec2 drop_all_cell{680, 375};
constexpr Vec2 open_cell{780, 375};
constexpr Vec2 air_support_cell{980, 375};

class ChinookTest : public testing::Test, public Yard {
protected:
    void select() {
        tap_room(chinook.position());
        run(30);
    }

    /// No controller is there to let taps through again.
    void press(Vec2 cell) {
        tap(cell);
        game.input.move_pointer({});
        global.Placeobject = true;
    }

    // Base classes are built before members, so the Yard is ready to park the helicopter here.
    Chinook& chinook = park(kind::chinook).as<Chinook>();
};

TEST_F(ChinookTest, SpinsUpClimbsFliesAndLandsWhereItIs) {
    send(chinook, {1500, 500});
    // The helicopter keeps its position while it spins up and climbs, so the first change of
    // position marks the end of the climb, and the scale is already at its full 1.1925.
    EXPECT_NEAR(run_until([&] { return chinook.position() != spot; }, 1000), 883, 2);
    EXPECT_DOUBLE_EQ(chinook.scale().x, 1.1925);
    set_fps(30);
    run(100);
    EXPECT_NEAR(distance(chinook.previous_position(), chinook.position()), 2, 0.01);

    right_click_room(chinook.position());
    const Vec2 above = chinook.position();
    EXPECT_NEAR(run_until([&] { return chinook.scale().x == 1; }, 500), 384, 1);
    EXPECT_EQ(chinook.position(), above);
}

// The wreck test below counts 16 people aboard. Dropping all lets out 9 + 5 + 1 = 15, so one stays
// until his own cell is pressed and brings occupied to 0.
TEST_F(ChinookTest, DropAllLeavesOneWhoLeavesByHisOwnCell) {
    select();
    press(open_cell);
    press(drop_all_cell);
    run(60);
    EXPECT_EQ(count(kind::military), 9);
    EXPECT_EQ(count(kind::militarysniper), 5);
    EXPECT_EQ(count(kind::medic), 1);

    press(soldier_cell);
    EXPECT_EQ(chinook.occupied, 0);
    tap_room({1500, 800});
    EXPECT_TRUE(chinook.land) << "an empty one takes no order";
}

TEST_F(ChinookTest, BoardsEachAsItsOwnKindUpToFiftyFive) {
    dummy(kind::civilian, spot);
    create(kind::copshotgun, spot);
    run();
    EXPECT_EQ(chinook.crew.aboard(kind::copshotgun), 1);
    EXPECT_EQ(chinook.crew.aboard(kind::cop), 0);
    EXPECT_EQ(count(kind::civilian), 1);

    create(kind::civiliansboard);
    global.showgui = hud_page::units;
    tap({global.farleftx2, global.farlefty2});
    EXPECT_EQ(run_until([&] { return count(kind::civilian) == 0; }, 20), 6);

    // The 16 aboard at the start, the shotgun cop and the civilian make 18. That leaves 37 of the
    // 55 places, so 3 of the 40 cops stay outside.
    for (int cop = 0; cop < 40; ++cop) create(kind::cop, spot);
    run();
    EXPECT_EQ(chinook.occupied, 55);
    EXPECT_EQ(count(kind::cop), 3);
}

TEST_F(ChinookTest, ZombiesWreckItOnlyOnTheGroundAndEveryoneGetsOut) {
    // Once ordered off it takes no harm, even though it has not yet left its spot after 100
    // frames: the climb alone takes far longer.
    send(chinook, spot + Vec2{100, 0});
    Instance& zombie = target(spot + Vec2{0, 16});
    run(100);
    EXPECT_EQ(chinook.VehicleHP, 400);

    right_click_room(spot);
    // Runs after each frame to put the zombie back under the helicopter, so the wear goes on
    // without a break until the wreck.
    const auto claw = [&] {
        zombie.move_to(spot + Vec2{0, 16});
        return chinook.vehicledestroyed;
    };
    EXPECT_NEAR(run_until(claw, 1000), 795, 7);
    zombie.destroy();
    run(100);
    EXPECT_EQ(count(kind::humanP), 16);
    EXPECT_TRUE(draws(spr_chinookdestroyed));
}

TEST_F(ChinookTest, ItsGunsTakeTheNearestAndTheFurthest) {
    EXPECT_EQ(shots(kind::riflemilitary, 30), 0);
    target({500, 2500});
    EXPECT_EQ(shots(kind::riflemilitary, 30), 0);

    target({750, 500});
    run_until([&] { return count(kind::riflemilitary) > 0; }, 10);
    std::vector<double> aims;
    for (const Instance& shot : game.world.all(kind::riflemilitary)) aims.push_back(shot.image_angle());
    // Angle 0 points at the near target on the right and 270 at the one far below. The far one
    // drew no fire while it was alone, so it takes a target in range to wake both guns.
    EXPECT_EQ(aims, (std::vector<double>{0, 270}));

    game.world.destroy_all(kind::riflemilitary);
    wall_at(600);
    EXPECT_EQ(shots(kind::riflemilitary, 60), 0);
}

TEST_F(ChinookTest, AirSupportHoldsItInAHover) {
    send(chinook, {1800, 900});
    EXPECT_FALSE(chinook.airsupport);
    // Longer than the climb of about 883 frames, so the order reaches a helicopter that is already
    // under way.
    run(950);
    press(air_support_cell);
    EXPECT_EQ(run_until([&] { return chinook.airsupport; }, 30), 18);
    run(10);
    EXPECT_FALSE(chinook.on_path());
}

}  // namespace
}  // namespace qx
