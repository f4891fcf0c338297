/*
 * Checks when police and militia open fire, how much they fire and how they move under AI. The
 * table of guns feeds one test that measures reach, volley and rhythm for each row; the other
 * tests cover reloading, what holds fire, markers, sound and distance keeping. The measurements
 * rest on frames_to_next, which gives the frames until the next object of a kind appears, or -1 if
 * none does within the limit.
 */
#include "model/sounds.h"
#include "units/civil/stage.h"

namespace qx {
namespace {

// `range` is the reach to be tested, `per_shot` the projectiles in one volley. `first_shot` is an
// exact frame, while the two gaps bound the frames between later volleys.
struct Gun {
    const char* name;
    Kind shooter;
    int weaponchoice;
    Kind foe;
    double range;
    Kind projectile;
    int per_shot;
    int first_shot;
    int least_gap;
    int most_gap;
};

// Equal gaps, as in the militia shotgun's 150 and 150, pin the rhythm to the frame.
constexpr Gun guns[] = {
    {"pistol at zombie", kind::cop, 0, kind::zombie, 200, kind::pistolcop, 1, 60, 25, 150},
    {"pistol at raider", kind::cop, 0, kind::raiderbasic, 100, kind::pistolcop, 1, 60, 25, 150},
    {"ally at zombie", kind::copthriveCANTSAVE, 0, kind::zombie, 200, kind::pistolcop, 1, 60, 25, 150},
    {"shotgun at zombie", kind::copshotgun, 0, kind::zombie, 200, kind::shotguncop, 12, 60, 100, 150},
    {"shotgun at raider", kind::copshotgun, 0, kind::raiderbasic, 200, kind::shotguncop, 12, 60, 100, 150},
    {"militia pistol at zombie", kind::civilianmilitia, 0, kind::zombie, 80, kind::pistolcop, 1, 1, 45, 105},
    {"militia pistol at raider", kind::civilianmilitia, 0, kind::raiderbasic, 80, kind::pistolcop, 1, 1, 15, 90},
    {"militia shotgun at zombie", kind::civilianmilitia, 1, kind::zombie, 50, kind::shotguncop, 10, 1, 150, 150},
    {"militia shotgun at raider", kind::civilianmilitia, 1, kind::raiderbasic, 50, kind::shotguncop, 20, 1, 150, 150},
};

// `weaponchoice` counts for the militia only; the other shooters ignore that column. Peace is
// switched off because some of the foes are raiders, who are not shot at in peacetime.
HumanRecord& shooter_of(Stage& stage, const Gun& gun) {
    stage.global.peacemode = false;
    return gun.shooter == kind::civilianmilitia ? stage.militia(gun.weaponchoice) : stage.human(gun.shooter);
}

// Tests half a unit on either side of the reach. The cop's pistol must stay silent for 200 frames
// at 200.5, and must fire in frame 60 at 199.5.
TEST(Combat, EachGunHasItsReachVolleyAndCadence) {
    for (const Gun& gun : guns) {
        SCOPED_TRACE(gun.name);
        Stage too_far;
        too_far.beside(shooter_of(too_far, gun), gun.foe, gun.range + 0.5);
        EXPECT_EQ(too_far.frames_to_next(gun.projectile, 200), -1);

        Stage stage;
        stage.beside(shooter_of(stage, gun), gun.foe, gun.range - 0.5);
        EXPECT_EQ(stage.frames_to_next(gun.projectile, 200), gun.first_shot);
        EXPECT_EQ(stage.count(gun.projectile), gun.per_shot);
        EXPECT_GT(stage.first(gun.projectile)->position().x, 500.9) << "it flies at the foe";
        for (int shot = 0; shot < 3; ++shot) {
            const int gap = stage.frames_to_next(gun.projectile, 200);
            EXPECT_GE(gap, gun.least_gap);
            EXPECT_LE(gap, gun.most_gap);
        }
    }
}

// Police fire eight times before the long wait of 500 frames, the militia four times before one of
// 270. The limit of 600 is longer than both, so the reload itself gets measured.
TEST(Combat, AnEmptyShotgunWaitsForItsReload) {
    Stage police;
    police.beside(police.human(kind::copshotgun), kind::zombie, 40);
    for (int shell = 0; shell < 8; ++shell) ASSERT_LE(police.frames_to_next(kind::shotguncop, 600), 150);
    EXPECT_EQ(police.frames_to_next(kind::shotguncop, 600), 500);

    Stage town;
    town.beside(town.militia(1), kind::zombie, 40);
    for (int shell = 0; shell < 4; ++shell) ASSERT_LE(town.frames_to_next(kind::shotguncop, 600), 150);
    EXPECT_EQ(town.frames_to_next(kind::shotguncop, 600), 270) << "both fire ticks advance it";
}

TEST(Combat, WallsPauseAndPeaceHoldFire) {
    Stage walled;
    const auto& cop = walled.human(kind::cop);
    walled.beside(cop, kind::brickvertical, 20);
    walled.beside(cop, kind::zombie, 50);
    walled.run(300);
    EXPECT_EQ(walled.count(kind::pistolcop), 0);
    // No marker either: behind the wall the zombie is not even noticed.
    EXPECT_EQ(walled.count(kind::attackhumansshadow), 0);

    Stage paused;
    paused.global.pause = true;
    paused.beside(paused.human(kind::cop), kind::zombie, 50);
    EXPECT_EQ(paused.frames_to_next(kind::pistolcop, 300), -1);

    // `peacemode` is left as the Stage sets it up, which is peace. Tests that want raiders shot at
    // have to switch it off.
    Stage peaceful;
    peaceful.beside(peaceful.human(kind::cop), kind::raiderbasic, 50);
    EXPECT_EQ(peaceful.frames_to_next(kind::pistolcop, 300), -1);
}

// At 250 the zombie is beyond the reach of either gun, so the marker comes from seeing it and not
// from a shot.
TEST(Combat, PoliceDrawZombiesATickAfterSeeingThemAndMilitiaAtOnce) {
    for (const auto& [who, frames] : {std::pair{kind::cop, 85}, {kind::civilianmilitia, 1}}) {
        Stage stage;
        stage.beside(stage.human(who), kind::zombie, 250);
        EXPECT_EQ(stage.frames_to_next(kind::attackhumansshadow, 200), frames);
        EXPECT_EQ(stage.frames_to_next(kind::attackhumansshadow, 200), -1) << "one marker is enough";
    }
}

TEST(Combat, AShotOutOfViewIsSilentButSetsTheGain) {
    for (const bool in_view : {true, false}) {
        Stage stage;
        const auto& cop = stage.human(kind::cop, {in_view ? 500.0 : 2500.0, 500});
        // Gets the wait of 60 frames before a first shot out of the way, so that the shot falls
        // within the 30 allowed below.
        stage.run(61);
        stage.beside(cop, kind::zombie, 50);
        ASSERT_GT(stage.frames_to_next(kind::pistolcop, 30), 0);
        EXPECT_EQ(stage.game.audio.playing(sd_pistol), in_view);
        EXPECT_EQ(stage.game.audio.gain(sd_pistol), 0.5);
    }
}

// The foe stands to the right, so a negative speed backs away and a positive one closes in. From a
// zombie he retreats at 90, holds at 160 and advances at 190. The 0.6 is twice the pace he keeps
// with raiders.
TEST(Combat, AnOfficerUnderAiKeepsHisDistance) {
    struct Case {
        Kind foe;
        double gap;
        double speed;
    };
    // On a slow machine, where only the pace against zombies is made up for.
    for (const Case& each : {Case{kind::zombie, 90, -0.6},
                             {kind::zombie, 160, 0},
                             {kind::zombie, 190, 0.6},
                             {kind::raiderbasic, 20, -0.3},
                             {kind::raiderbasic, 90, 0.3}}) {
        Stage stage;
        stage.set_fps(30);
        stage.global.peacemode = false;
        auto& cop = stage.human(kind::cop);
        stage.beside(cop, each.foe, each.gap);
        stage.run(61);
        EXPECT_EQ(cop.speed(), 0);
        // Touching this is what puts him under AI; until then he has stood still beside the foe.
        stage.beside(cop, kind::spawnercops, -1);
        stage.run(15);
        EXPECT_DOUBLE_EQ(cop.speed(), each.speed) << each.gap;
    }
}

TEST(Combat, AUnitUnderAiDoesNotWalkThroughABlock) {
    Stage stage;
    auto& cop = stage.human(kind::cop);
    const Instance& wall = stage.beside(cop, kind::brickvertical, 1);
    cop.AIactivate = true;
    // Direction and speed are set again in each frame, so that stopping once does not end the
    // push. Unhindered, 50 frames at 0.3 would carry him 15, far past the gap of 1.
    for (int frame = 0; frame < 50; ++frame) {
        cop.set_direction(0);
        cop.set_speed(0.3);
        stage.run();
    }
    EXPECT_LT(cop.bounds().right, wall.bounds().left + 0.1);
}

}  // namespace
}  // namespace qx
