/*
 * Counts what armed vehicles fire over exact spans of frames to pin down range, rate, choice of
 * target and the conditions that silence them. Zombies and raiders are placed in different
 * directions from the vehicle, so the heading of a shot tells what it was aimed at. Several tests
 * change one condition at a time in a single Yard, so their steps build on each other and must
 * stay in order.
 */
#include "support/yard.h"

namespace qx {
namespace {

TEST(Tank, TracksFromAfarAndFiresEveryTenSecondsAtAHalt) {
    Yard yard;
    auto& tank = yard.create<VehicleRecord>(kind::tank);
    Instance& zombie = yard.target({500, 950});
    // At 950 the zombie is out of range, yet the tank turns to 270, straight down, to follow it.
    // Moved up to 750, it is fired at within 30 frames.
    EXPECT_EQ(yard.shots(kind::tankshell, 600), 0);
    EXPECT_NEAR(tank.direction(), 270, 0.01);

    zombie.move_to({500, 750});
    EXPECT_EQ(yard.shots(kind::tankshell, 30), 1);
    // Splits the reload of 600 frames in two: none in the first 599 and one on the last. The later
    // drive lasts 700 frames, longer than a reload, so its silence comes from moving.
    EXPECT_EQ(yard.shots(kind::tankshell, 599), 0);
    EXPECT_EQ(yard.shots(kind::tankshell, 1), 1);

    yard.send(tank, {900, 600});
    EXPECT_EQ(yard.shots(kind::tankshell, 700), 0);
}

TEST(Tank, PrefersARaiderWhenThereIsNoPeace) {
    for (const bool peace : {true, false}) {
        Yard yard;
        yard.global.peacemode = peace;
        yard.create(kind::tank);
        yard.target({500, 700});
        // The raider is farther away than the zombie and lies to the right, so a shell at heading
        // 0 shows that he was preferred, while 270 means the zombie. The first shot takes 570
        // frames either way.
        yard.dummy(kind::raiderbasic, {1000, 500});
        EXPECT_EQ(yard.run_until([&] { return yard.count(kind::tankshell) > 0; }, 600), 570);
        EXPECT_NEAR(yard.first(kind::tankshell)->direction(), peace ? 270 : 0, 0.01);
    }
}

TEST(Apc, ItsGunsTakeTurns) {
    Yard yard;
    yard.create(kind::APC);
    yard.target({750, 500});
    std::vector<Kind> fired;
    for (int frame = 0; frame < 600; ++frame) {
        yard.run();
        for (Instance& shot : yard.game.world.all(kind::bulletP)) {
            fired.push_back(shot.kind());
            // Removing each shot once it is noted keeps it from being counted again in the next
            // frame.
            shot.destroy();
        }
    }
    // Stops the test when too little was fired, since the loop below would pass on an empty list.
    ASSERT_GT(fired.size(), 12U);
    for (std::size_t shot = 0; shot < fired.size(); ++shot) {
        EXPECT_EQ(fired[shot], shot % 2 == 0 ? kind::APCbullet : kind::APCbullet1);
    }
}

TEST(ArmedVehicle, HoldsFireWhenPausedEmptyOrWalledOff) {
    for (const Kind kind : {kind::APC, kind::raidervan}) {
        SCOPED_TRACE(name_of(kind));
        Yard yard;
        auto& vehicle = yard.park(kind);
        yard.target({750, 500});
        yard.global.pause = true;
        EXPECT_EQ(yard.shots(kind::bulletP, 120), 0);
        yard.global.pause = false;
        vehicle.occupied = 0;
        EXPECT_EQ(yard.shots(kind::bulletP, 120), 0);
        vehicle.occupied = 1;
        Instance& wall = yard.wall_at(600);
        // This zombie stands in the open but is farther away, 280 against 250. The vehicle keeps
        // to the nearest, which is behind the wall, and so holds its fire. Taking the wall away
        // shows that range was not the reason.
        yard.target({500, 780});
        EXPECT_EQ(yard.shots(kind::bulletP, 120), 0) << "only the nearest counts";
        wall.destroy();
        EXPECT_GT(yard.shots(kind::bulletP, 120), 0);
    }
}

TEST(RaiderVan, NeitherShootsItselfNorBoardsItsMarker) {
    Yard yard;
    yard.global.peacemode = false;
    auto& van = yard.create<VehicleRecord>(kind::raidervan);
    // Fewer than the six that the van can hold, so its own marker would find room if it counted as
    // somebody to board.
    van.occupied = 3;
    yard.dummy(kind::civilian, {500, 1000});
    yard.target({750, 500});
    yard.run(300);
    EXPECT_EQ(yard.count(kind::attackmeshadowraider1), 1);
    EXPECT_EQ(van.occupied, 3);
    EXPECT_EQ(van.VehicleHP, 500);

    yard.dummy(kind::civilian, {500, 750});
    EXPECT_GT(yard.shots(kind::raidervanbullet, 110), 0);
}

TEST(RaiderVan, TakesThePlayersFireOnlyWithoutPeace) {
    struct Case {
        Kind shot;
        Range damage;
        // True when the shot is still there after it has hit; the others are used up by the hit.
        bool flies_on = false;
    };
    for (const Case& hit : {Case{kind::pistolcop, {1, 3}},
                            {kind::riflemilitarytower, {1, 5}},
                            {kind::snipermilitary, {50}},
                            {kind::APCbullet1, {30, 60}},
                            {kind::zoeyfatshot, {200}, true}}) {
        SCOPED_TRACE(name_of(hit.shot));
        Yard yard;
        auto& van = yard.park(kind::raidervan);
        Instance& shot = yard.create(hit.shot, Yard::spot);
        yard.run();
        EXPECT_EQ(van.VehicleHP, 500);
        yard.global.peacemode = false;
        // During the peaceful frame the shot may have flown on, so it is put back to meet the van
        // again, now with peace mode off.
        shot.move_to(Yard::spot);
        yard.run();
        EXPECT_GE(500 - van.VehicleHP, hit.damage.low);
        EXPECT_LE(500 - van.VehicleHP, hit.damage.high);
        EXPECT_EQ(yard.count(hit.shot), hit.flies_on ? 1 : 0);
    }
}

}  // namespace
}  // namespace qx
