/*
 * Checks manned gun posts and the automatic turret through what they do over counted frames. Each
 * test sets up its own Yard, places emplacements, people and targets, runs the world, then
 * compares seats, hit points, instances or shots. The frame counts build on one another, so a run
 * inserted between two checks shifts the later ones.
 */
#include "buildings/emplacements/gun_post.h"
#include "model/human_record.h"
#include "support/yard.h"

namespace qx {
namespace {

TEST(GunPost, SoldiersClimbOutAndInAndSurviveItsFall) {
    for (const auto& [kind, seats] : {std::pair{kind::tower, 4}, {kind::mgturret, 1}}) {
        SCOPED_TRACE(name_of(kind));
        Yard yard;
        auto& post = yard.park(kind).as<GunPost>();
        // One click more than there are seats: the tower gets 5, yet only 4 soldiers may come out.
        for (int tap = 0; tap <= seats; ++tap) yard.right_click_room(Yard::spot);
        yard.run(30);
        EXPECT_EQ(yard.count(kind::military), seats);
        EXPECT_EQ(post.image_index(), 0);

        yard.create(kind::military, Yard::spot);
        // With the extra soldier, seats + 1 stand at the post. One stays outside, and the fall
        // must bring the others back alive.
        for (Instance& soldier : yard.game.world.all(kind::military)) soldier.move_to(Yard::spot);
        yard.run(30);
        EXPECT_EQ(post.occupy, seats);
        EXPECT_EQ(post.image_index(), 1);

        post.VehicleHP = 0;
        yard.run(30);
        EXPECT_EQ(yard.count(kind), 0);
        EXPECT_EQ(yard.count(kind::military), seats + 1);
    }
}

TEST(GunPost, GivesWayToAVehicleOnlyWhenNewlyPlaced) {
    Yard yard;
    const Ref established = yard.park(kind::tower).ref();
    const Ref placed = yard.create(kind::mgturret, Yard::spot).ref();
    // Origin::load makes this one count as restored, so it may overlap the vehicle that the newly
    // placed turret has to yield to.
    const Ref loaded = yard.game.world.create({kind::tower, Yard::spot, layer::Towers, Origin::load})->ref();
    yard.run();
    EXPECT_TRUE(yard.alive(established));
    EXPECT_FALSE(yard.alive(placed));
    EXPECT_TRUE(yard.alive(loaded));
}

TEST(GuardTower, EachMannedSeatFiresOverWalls) {
    Yard yard;
    auto& tower = yard.create<GunPost>(kind::tower);
    tower.occupy = 3;
    yard.wall_at(600);
    yard.target({750, 500});
    // Three of the four seats are manned, hence three shots in 30 frames.
    EXPECT_EQ(yard.shots(kind::riflemilitarytower, 30), 3);
    EXPECT_EQ(yard.count(kind::attackhumansshadow), 1);

    yard.game.world.destroy_all(kind::zombie);
    // Under peacemode a raider draws no fire. Once it is off, the guns answer within 20 frames.
    yard.dummy(kind::raiderbasic, {750, 500});
    EXPECT_EQ(yard.shots(kind::riflemilitarytower, 200), 0);
    yard.global.peacemode = false;
    EXPECT_GE(yard.shots(kind::riflemilitarytower, 20), 3);
}

TEST(MgTurret, NeedsSightAndReloadsAfterItsBelt) {
    Yard yard;
    yard.create(kind::mgturret);
    Instance& wall = yard.wall_at(600);
    yard.target({880, 500});
    EXPECT_EQ(yard.shots(kind::MGbullet, 100), 0);

    wall.destroy();
    int fired = 0;
    // Counting frame by frame stops right at the 100th bullet. The reload then lasts more than 835
    // frames and ends within the next 90.
    ASSERT_GE(yard.run_until([&] { return (fired += yard.shots(kind::MGbullet, 1)) == 100; }, 1100), 0);
    EXPECT_EQ(yard.shots(kind::MGbullet, 835), 0);
    EXPECT_GT(yard.shots(kind::MGbullet, 90), 0);
}

TEST(AutoTurret, EmptiesItsMagazineInAThousandFramesAndReloadsInFiveHundred) {
    Yard yard;
    yard.create(kind::turretthriveteir2);
    yard.target({680, 500});
    // 200 shots in 1000 frames is one every 5. The last check allows a single shot in frames 496
    // to 500 of the reload.
    EXPECT_EQ(yard.shots(kind::turretshots, 1000), 200);
    EXPECT_EQ(yard.shots(kind::turretshots, 495), 0);
    EXPECT_EQ(yard.shots(kind::turretshots, 5), 1);
}

TEST(AutoTurret, IsClawedDownButNeitherInfectedNorShotByFriends) {
    Yard yard;
    auto& turret = yard.create<HumanRecord>(kind::turretthriveteir2);
    yard.global.eradicate = true;
    yard.create(kind::pistolcop, Yard::spot);
    yard.run();
    EXPECT_EQ(turret.human_hp, 300);

    yard.target(Yard::spot);
    // One point goes per frame: 300 - 299 leaves 1.
    yard.run(299);
    EXPECT_EQ(turret.human_hp, 1);
    EXPECT_FALSE(turret.infected);
    yard.run(31);
    EXPECT_EQ(yard.count(kind::turretthriveteir2), 0);
    // The zombie is the attacker alone, so the fallen turret has not turned into another.
    EXPECT_EQ(yard.count(kind::zombie), 1);
}

}  // namespace
}  // namespace qx
