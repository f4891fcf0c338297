/*
 * Measures how each armed kind fires: from what distance, how soon, with which projectile, how
 * often, and how loudly. One table of shooter and foe pairs drives the first two tests, and
 * line_up turns each row into a scene with the foe at a chosen margin from the reach. The
 * remaining tests cover kinds that hold no gun, magazines and sound. Timing comes from
 * frames_to_next, which gives the wait for the next new projectile or -1 when the limit passes, so
 * successive calls measure successive intervals.
 */
#include "model/sounds.h"
#include "units/forces/drill.h"

namespace qx {
namespace {

struct Gunnery {
    Kind shooter;
    int weaponchoice;
    Kind foe;
    Kind projectile;
    double reach;
    // Both ends are allowed, and a single value such as {1} demands exactly that frame.
    Range first_shot;  ///< the frame
    double cadence;    ///< mean frames between shots
};

// Both fire ticks run a cooldown down, but a soldier's zombie tick rests while there is no zombie.
constexpr Gunnery gunnery[] = {
    {kind::military, 0, kind::zombie, kind::riflemilitary, 300, {1}, 24},
    {kind::military, 0, still_raider, kind::riflemilitary, 300, {1}, 65},
    {kind::militarythrive, 0, kind::zombie, kind::riflemilitary, 300, {1}, 24},
    {kind::militarythriveCANTSAVE, 0, kind::zombie, kind::riflemilitary, 300, {1}, 24},
    {kind::militaryrifle, 0, kind::zombie, kind::riflemilitarybig, 400, {1}, 44},
    {kind::militaryrifle, 0, still_raider, kind::riflemilitarybig, 400, {1}, 65},
    {kind::militarysniper, 0, kind::zombie, kind::snipermilitary, 600, {55, 340}, 192},
    {kind::militarysniper, 0, still_raider, kind::snipermilitary, 600, {100, 940}, 570},
    {kind::militaryheavyrpg, 0, kind::zombie, kind::rpgrocket, 300, {1}, 750},
    {kind::militaryheavyrpg, 0, still_raider, kind::rpgrocket, 300, {1}, 300},
    {kind::merc, 0, kind::zombie, kind::riflemilitarytower, 300, {1}, 14},
    {kind::merc, 0, still_raider, kind::riflemilitary, 300, {1}, 28},
    {kind::merc, 1, kind::zombie, kind::snipermilitary, 600, {55, 340}, 192},
    {kind::merc, 1, still_raider, kind::snipermilitary, 600, {55, 350}, 196},
    {kind::raiderbasic, 0, kind::zombie, kind::rifleraider, 150, {1}, 36},
    {kind::raiderbasic, 0, still_human, kind::rifleraider, 150, {1}, 50},
    {kind::raiderbasic, 1, kind::zombie, kind::pistolraider, 100, {1}, 82},
    {kind::raiderbasic, 1, still_human, kind::pistolraider, 100, {1}, 77},
    {kind::raiderbasicrifle, 0, still_human, kind::rifleraider, 150, {1}, 50},
    {kind::raidermarksman, 0, kind::zombie, kind::semiautorifleraider, 600, {1}, 120},
    {kind::raidermarksman, 0, still_human, kind::semiautorifleraider, 600, {1}, 117},
    {kind::swatelitesmg, 0, kind::zombie, kind::submachine, 75, {1}, 13},
    {kind::swatelitesmg, 0, still_raider, kind::submachine, 75, {1}, 12.5},
    {kind::hazmat, 0, kind::zombie, kind::flame, 75, {1}, 47.5},
    {kind::hazmat, 0, still_raider, kind::flame, 75, {1}, 30},
    {kind::hazmatflamethrower, 0, kind::zombie, kind::flame, 75, {1}, 47.5},
};

/// With the foe a hair inside or outside the reach, so that rounding plays no part.
void line_up(Drill& drill, const Gunnery& row, double margin) {
    // Peace would hold fire at still_raider and still_human, so it is switched off here. A test
    // that wants peace has to turn it on after this call.
    drill.global.peacemode = false;
    drill.beside(drill.armed(row.shooter, row.weaponchoice), row.foe, row.reach + margin);
}

TEST(Gunnery, EveryKindHasItsReachFirstShotProjectileAndCadence) {
    constexpr int shooters = 12;
    constexpr int shots = 25;
    for (const Gunnery& row : gunnery) {
        SCOPED_TRACE(testing::Message() << name_of(row.shooter) << row.weaponchoice << " at " << name_of(row.foe));
        Drill too_far;
        line_up(too_far, row, 0.01);
        EXPECT_EQ(too_far.frames_to_next(row.projectile, 1000), -1);

        double frames = 0;
        // The first wait runs from the start of the scene and not from a shot, so it is checked
        // against first_shot and left out of the sum. The mean is taken over 12 seeds of 25
        // intervals, 300 in all, to even out random waits.
        for (int seed = 1; seed <= shooters; ++seed) {
            Drill drill(seed);
            line_up(drill, row, -0.01);
            const int first = drill.frames_to_next(row.projectile, 1000);
            EXPECT_GE(first, row.first_shot.low);
            EXPECT_LE(first, row.first_shot.high);
            for (int shot = 0; shot < shots; ++shot) frames += drill.frames_to_next(row.projectile, 1000);
        }
        // The tolerance is 12 percent of the cadence: a mean of 24 may come out between 21.12 and
        // 26.88.
        EXPECT_NEAR(frames / (shooters * shots), row.cadence, row.cadence * 0.12);
    }
}

TEST(Gunnery, WallsAndPeaceHoldAllFireButTheMercenarysRifleAtZombies) {
    for (const Gunnery& row : gunnery) {
        SCOPED_TRACE(testing::Message() << name_of(row.shooter) << row.weaponchoice << " at " << name_of(row.foe));
        Drill walled;
        line_up(walled, row, -1);
        // The shooter stands at 500 and the shortest reach in the table is 75, so a wall at 530
        // lies between the pair in every row.
        walled.create(kind::wallPC, {530, 500});
        // riflemilitarytower occurs in one row only, the merc's rifle at a zombie, and that row
        // alone must fire through the wall.
        EXPECT_EQ(walled.frames_to_next(row.projectile, 1000) > 0, row.projectile == kind::riflemilitarytower);

        Drill peaceful;
        line_up(peaceful, row, -1);
        peaceful.global.peacemode = true;
        EXPECT_EQ(peaceful.frames_to_next(row.projectile, 1000) > 0, row.foe == kind::zombie);
    }
}

TEST(Gunnery, ShieldsMedicsAndAxesNeverFire) {
    for (const Kind unarmed : {kind::swatelite, kind::medic, kind::firefighter}) {
        Drill drill;
        drill.global.peacemode = false;
        drill.beside(drill.human(unarmed), kind::zombie, 20);
        drill.create(still_raider, {500, 530});
        // bulletP covers shots of different kinds, so one wait rules out fire at the zombie and at
        // the raider alike.
        EXPECT_EQ(drill.frames_to_next(kind::bulletP, 300), -1) << name_of(unarmed);
    }
}

TEST(Gunnery, AMagazineRunsDryAndIsRefilled) {
    const struct {
        Kind shooter;
        int rounds;
        Range reload;
    } magazines[] = {
        {kind::military, 30, {290, 350}}, {kind::swatelitesmg, 60, {150, 190}}, {kind::raiderbasic, 30, {530, 590}}};
    for (const auto& [shooter, rounds, reload] : magazines) {
        SCOPED_TRACE(name_of(shooter));
        Drill drill;
        drill.beside(drill.armed(shooter, 0), kind::zombie, 60);
        // Two magazines are fired. For the military, waits 0 to 29 are ordinary, wait 30 is the
        // reload of 290 to 350 frames, and waits 31 to 59 must be ordinary again, which shows that
        // the refill gives all 30 rounds back.
        for (int round = 0; round < 2 * rounds; ++round) {
            const int wait = drill.frames_to_next(kind::bulletP, 1000);
            EXPECT_GE(wait, round == rounds ? reload.low : 1);
            EXPECT_LE(wait, round == rounds ? reload.high : 75);
        }
    }
}

TEST(Gunnery, ZoomHushesEachWeaponByItsOwnRule) {
    // A gain of 1 means that the zoom leaves the sound as it is. The rifle shows that the rule
    // need not run one way: 0.3 at zoom 0.5, 1 at zoom 1 and 0.05 at 1.05.
    constexpr double untouched = 1;
    const struct {
        Kind shooter;
        SoundId sound;
        double zoom, gain;
    } cases[] = {
        {kind::military, sd_rifle, 0.5, 0.3},   {kind::military, sd_rifle, 1, untouched},
        {kind::military, sd_rifle, 1.05, 0.05}, {kind::militarysniper, sd_sniper, 1, 0.3},
        {kind::raiderbasic, sd_AK, 1.8, 0.5},   {kind::raiderbasic, sd_AK, 1.85, 0.05},
        {kind::swatelitesmg, sd_SMG, 1.8, 0.3}, {kind::hazmat, sd_flamethrower, 1.05, 0.05},
    };
    for (const auto& [shooter, sound, zoom, gain] : cases) {
        Drill drill;
        drill.global.zoom_level = zoom;
        drill.beside(drill.armed(shooter, 0), kind::zombie, 60);
        // The sniper may need up to 340 frames for his first shot, so 400 lets every shooter here
        // fire before the gain is read.
        drill.run(400);
        EXPECT_DOUBLE_EQ(drill.game.audio.gain(sound), gain) << name_of(shooter) << " at zoom " << zoom;
    }
}

}  // namespace
}  // namespace qx
