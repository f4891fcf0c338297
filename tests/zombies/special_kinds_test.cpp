/*
 * Stages one encounter for each kind of zombie with habits of its own, and reads the outcome from
 * counts, sprites, directions and frame numbers. Health, speed or distance is often forced first,
 * so that only the habit under test can decide the result. Two conventions run through the checks:
 * direction 0 points right and 90 up, with y growing downwards, and a kill counter of -1 means
 * that no kill has been credited.
 */
#include "model/obstacle_record.h"
#include "model/snowball_record.h"
#include "model/sprites.h"
#include "zombies/pen.h"

namespace qx {
namespace {

TEST(Flamer, BlowsUpOnceEnoughBulletsHaveHoledItsTank) {
    Pen pen;
    ZombieRecord& flamer = pen.zombie(kind::zombieswateliteflame);
    // Far more health than the shots can take away, so that only the tank can end it.
    flamer.zombie_health = 1e6;
    // These hundred bullets must leave the tank whole: if they holed it, the loop below would stop
    // before the six pistol shots it has to take.
    for (int shot = 0; shot < 100; ++shot) pen.strike(flamer, kind::MGbullet);
    int shots = 0;
    for (; shots < 100 && pen.count(kind::zombie) == 1; ++shots) pen.strike(flamer, kind::pistolcop);
    EXPECT_GE(shots, 6);
    EXPECT_EQ(pen.count(kind::flamexplosion), 1);
    EXPECT_EQ(pen.count(kind::craterflameexplode), 1);
    EXPECT_EQ(pen.global.zombieskilled, -1);
}

TEST(Flamer, DiesAtTheKillingShotAndLeavesABodyOnlyToSomeGuns) {
    for (const Kind shot : {kind::pistolcop, kind::shotguncop}) {
        Pen pen;
        pen.global.thrive = pen.global.penetrate = true;
        ZombieRecord& flamer = pen.zombie(kind::zombieswateliteflame);
        flamer.zombie_health = 1;
        EXPECT_FALSE(pen.strike(flamer, shot));
        // The counter starts at -1, so one credited kill brings it to 0.
        EXPECT_EQ(pen.global.zombieskilled + 1, 1);
        EXPECT_EQ(pen.global.zombiepoints, 0);
        EXPECT_EQ(pen.count(kind::zombiedeadflamer), shot == kind::pistolcop ? 1 : 0);
    }
}

TEST(Hellhound, RunsDownAHumanWhoDroppedNoMarkerEvenOffScreen) {
    Pen pen;
    const ZombieRecord& hound = pen.zombie(kind::zombiehellhound, {2500, 2500});
    const Instance& human = pen.create(kind::civilian, {2700, 2500});
    pen.run();
    EXPECT_NEAR(hound.speed(), 0.7, 1e-9);
    EXPECT_GT(pen.run_until([&] { return hound.touches(human); }, 1000), 0);
}

TEST(Hellhound, SlidesAlongABlockThatATankShoves) {
    Pen pen;
    ZombieRecord& hound = pen.zombie(kind::zombiehellhound);
    ZombieRecord& giant = pen.zombie(kind::zombietank, {500, 900});
    // Facing 45 means right and up. The block takes away the way to the right, so x ends below 500
    // while y still falls by more than 1.5, and the direction itself stays as it was.
    hound.face(45);
    giant.face(0);
    pen.beside<ObstacleRecord>(hound, kind::sandbags, 0).wall_health = 1;
    auto& block = pen.beside<ObstacleRecord>(giant, kind::sandbags, 0);
    block.wall_health = 1;
    const double start = block.position().x;
    pen.run(4);
    EXPECT_LT(hound.position().x, 500);
    EXPECT_LT(hound.position().y, 498.5);
    EXPECT_EQ(hound.direction(), 45);
    // Over the 4 frames the giant advances 0.8, or 0.2 a frame, and the block 0.4, or 0.1 a frame.
    EXPECT_NEAR(block.position().x - start, 0.4, 1e-9);
    EXPECT_NEAR(giant.position().x, 500.8, 1e-9);
}

TEST(Hydra, ShedsGrowthsThatHatchUnlessTheyAreDestroyed) {
    Pen pen;
    ZombieRecord& hydra = pen.zombie(kind::zombiemutatedhydra);
    hydra.zombie_health = 1000;
    pen.strike(hydra, kind::zoeyfatshot);
    EXPECT_EQ(pen.count(kind::mutationgrowth), 0);
    for (const Kind shot : {kind::MGbullet, kind::submachine, kind::riflemilitary}) pen.strike(hydra, shot);
    // Three strikes give four growths, so the number is not simply one for each hit.
    EXPECT_EQ(pen.count(kind::mutationgrowth), 4);

    pen.first<ZombieRecord>(kind::mutationgrowth)->zombie_health = 0;
    pen.run(60);
    EXPECT_EQ(pen.first(kind::mutationgrowth)->speed(), 0);
    pen.run(240);
    // The hydra itself and the three growths left alone. The destroyed one goes without hatching,
    // and without being credited as a kill.
    EXPECT_EQ(pen.count(kind::zombiemutatedhydra), 4);
    EXPECT_EQ(pen.count(kind::mutationgrowth), 0);
    EXPECT_EQ(pen.global.zombieskilled, -1);
}

TEST(Hydra, OnASlowMachineAGrowthHatchesSoonerButNotIntoACrowd) {
    // The growth counts too: 498 others make 499 and it hatches, 499 make 500 and it does not. It
    // ends after 150 frames in both cases, so only the count of hydras tells them apart.
    for (const int others : {498, 499}) {
        Pen pen;
        pen.set_fps(30);
        for (int each = 0; each < others; ++each) pen.create(kind::attackinfectedcivilian);
        EXPECT_EQ(pen.frames_to_end(pen.zombie(kind::mutationgrowth), 400), 150);
        EXPECT_EQ(pen.count(kind::zombiemutatedhydra), others == 498 ? 1 : 0);
    }
}

TEST(NightFeeder, CrouchesThenLeapsAndLandsOnWhomItTouches) {
    Pen pen;
    ZombieRecord& feeder = pen.zombie(kind::zombienightfeeder);
    pen.prey({750, 500});
    pen.run(60);
    // After the 60 frames above, the leap begins 239 frames from the start.
    EXPECT_EQ(pen.run_until([&] { return feeder.speed() > 0; }, 300), 179);
    EXPECT_NEAR(feeder.speed(), 2.2, 1e-9);
    pen.run_pinned(feeder, 60);
    EXPECT_EQ(feeder.scale().x, 0.51);
    EXPECT_EQ(feeder.sprite(), spr_nightfeederfly);

    // Put right on the feeder, so that they touch at once wherever the leap has taken it.
    pen.create(kind::civilian, feeder.position());
    pen.run(2);
    EXPECT_EQ(feeder.scale().x, 0.35);
    EXPECT_EQ(feeder.speed(), 0);
}

TEST(NightFeeder, InRoduzaRisesFarFromPeopleShunsFireAndBurrowsByDay) {
    Pen pen;
    pen.global.night = true;
    pen.prey({655, 500});
    pen.global.dayscount = 2;
    // The same spot, 155 from the prey, is refused on day 2 and accepted on day 3.
    EXPECT_TRUE(pen.zombie(kind::zombienightfeederthrive).removed());
    pen.global.dayscount = 3;
    ZombieRecord& feeder = pen.zombie(kind::zombienightfeederthrive);
    pen.create(kind::campfirerotate, {450, 500});
    for (int tick = 0; tick < 10; ++tick) {
        pen.run_pinned(feeder, 30);
        // The prey lies straight to the right, so a feeder that hunted it would face 0. Ten looks,
        // 30 frames apart, make sure that the fire keeps it from doing so throughout.
        EXPECT_NE(feeder.direction(), 0);
    }
    EXPECT_EQ(feeder.sprite(), spr_nightfeederblinded);
    pen.global.night = false;
    EXPECT_EQ(pen.frames_to_end(feeder, 100), 30);
    EXPECT_EQ(pen.count(kind::deadburrow), 1);
}

TEST(SnowZombie, ThrowsAtAHumanInRangeEveryTwentyTicks) {
    Pen pen;
    pen.global.zombiespeed = -0.3;  // cancels its walk, so that it stays in range
    const ZombieRecord& thrower = pen.zombie(kind::snowzombie);
    pen.prey({500, 450});
    pen.run(60);
    EXPECT_EQ(thrower.sprite(), spr_snowzombieattack);
    EXPECT_GT(pen.frames_to_next(kind::snowball, 50), 0);
    Instance& ball = *pen.first(kind::snowball);
    EXPECT_EQ(ball.direction(), 90);
    EXPECT_EQ(thrower.sprite(), spr_snowzombie);

    pen.create(kind::sandbags, {500, 400});
    const int flight = pen.frames_to_end(ball, 200);
    EXPECT_NEAR(flight, 95, 2);
    // The wait is counted only from the end of the first ball, so its flight is added back to get
    // the time from throw to throw. About 610 frames for twenty ticks is some 30 frames a tick.
    EXPECT_NEAR(flight + pen.frames_to_next(kind::snowball, 700), 610, 40);
}

TEST(SnowZombie, OneSnowballInThreeRaisesAnotherFromARealHuman) {
    Scene scene;
    constexpr int throws = 300;
    for (int each = 0; each < throws; ++each) {
        // A grid of 20 columns and 15 rows, 50 apart, the last pair at (1050, 800), so that each
        // ball lands on its own cop.
        const Vec2 at{100.0 + each % 20 * 50, 100.0 + each / 20 * 50};
        scene.create(kind::cop, at);
        scene.create(kind::snowball, at);
    }
    scene.run();
    EXPECT_EQ(scene.count(kind::snowball), 0);
    // A chance of one in three over 300 throws gives 100 with a standard deviation of about 8, so
    // a margin of 35 practically never fails by luck.
    EXPECT_NEAR(scene.count(kind::snowzombie), throws / 3, 35);
}

TEST(Alpha, ReleasesFiftyCopiesAndMoreOnlyWhileItFeeds) {
    Pen pen;
    ZombieRecord& alpha = pen.zombie(kind::zombieabomination, {1000, 600});
    const auto released_in = [&](int frames) {
        int released = 0;
        while (frames-- > 0) {
            pen.run_pinned(alpha, 1);
            released += pen.count(kind::zombieabominationsmall);
            // Copies are removed in the frame they are counted, so none is counted twice and the
            // sum is of new ones only.
            pen.game.world.destroy_all(kind::zombieabominationsmall);
        }
        return released;
    };
    EXPECT_EQ(released_in(60), 0);
    Instance& human = pen.beside(alpha, kind::civilian, 250);
    EXPECT_EQ(released_in(29 * 10), 10);
    // At one every 29 frames there is time for 60 here, but 10 are already out and the supply ends
    // at 50. Only the human moved onto the alpha below starts it again.
    EXPECT_EQ(released_in(29 * 60), 40);
    human.move_to(alpha.position());
    EXPECT_EQ(released_in(29 * 10), 9);
}

TEST(Alpha, AStrayCopyTurnsBackAndItsBodyBurstsIntoTen) {
    Pen pen;
    ZombieRecord& copy = pen.zombie(kind::zombieabominationsmall);
    const ZombieRecord& alpha = pen.zombie(kind::zombieabomination, {900, 500});
    pen.run(60);
    // The direction is compared with where both stood a step earlier, since they have moved since.
    EXPECT_NEAR(copy.direction(), direction_between(copy.previous_position(), alpha.previous_position()), 1e-6);

    copy.zombie_health = 0;
    pen.run(30 + 100);
    EXPECT_EQ(pen.first(kind::zombieabominationdeadsmall)->image_index(), 9);
    // The 30 frames above are for the copy's death, so the body bursts 1799 frames after it
    // appears.
    EXPECT_EQ(100 + pen.frames_to_next(kind::zombieabominationsmaller, 2000), 1799);
    EXPECT_EQ(pen.count(kind::zombieabominationsmaller), 10);

    pen.set_fps(10);
    pen.create(kind::zombieabominationdeadsmall);
    // No frame has run since the body was created: at 10 fps it bursts at once, adding ten to the
    // ten before.
    EXPECT_EQ(pen.count(kind::zombieabominationsmaller), 20);
    EXPECT_EQ(pen.count(kind::zombieblood1), 10);
}

}  // namespace
}  // namespace qx
