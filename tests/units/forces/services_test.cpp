/*
 * Checks how the service units heal, take hits, hold their fire, wear zombies down and react to
 * peace mode and pause. Each test stages units in a Drill around one spot, advances it by a set
 * number of frames and then reads health, sprites or counts of what was created. The gap given to
 * beside() decides whether units touch, are in reach or are too far apart. A fresh Drill per case
 * keeps health, timers and global flags from leaking between rows.
 */
#include "model/sprites.h"
#include "units/forces/drill.h"

namespace qx {
namespace {

// The patient starts at 191, so the stopping point shows: 1200 frames leave three of the kinds at
// 201, ten above the start, while hazmat goes on to 250. The last two rows must keep their 191.
TEST(Medic, HealsEachKindUpToItsCapButNoMedicAndNoRaider) {
    const struct {
        Kind patient;
        double healed;
    } cases[] = {{kind::military, 201}, {kind::swatelite, 201}, {kind::firefighter, 201},
                 {kind::hazmat, 250},   {kind::medic, 191},     {kind::raiderbasic, 191}};
    for (const Kind medic : {kind::medic, kind::medicthrivecantsave}) {
        for (const auto& [each, healed] : cases) {
            Drill drill;
            auto& patient = drill.human(each);
            patient.human_hp = 191;
            drill.beside(patient, medic, 29);
            drill.run(1200);
            EXPECT_EQ(patient.human_hp, healed) << name_of(each);
        }
    }
}

// The test wounds nobody here, so the change from image 0 to image 1 comes from the cop's nearness
// alone.
TEST(Medic, ShowsThatHeTreatsWhileSomebodyIsNear) {
    Drill drill;
    const auto& medic = drill.human(kind::medic);
    drill.run(60);
    EXPECT_EQ(medic.image_index(), 0);
    drill.beside(medic, kind::cop, 29);
    drill.run(60);
    EXPECT_EQ(medic.image_index(), 1);
}

// Damage is read as a loss from 250 and checked against both ends of a range, since a hit has no
// single value. The firefighter appears twice because his weapon choice decides his armour: 10 to
// 20 is lost with choice 0, but 1 to 2 with choice 1.
TEST(Services, ArmourTurnsARaidersRifleBullet) {
    const struct {
        Kind unit;
        int weaponchoice;
        Range damage;
    } cases[] = {{kind::swatelite, 0, {1, 2}},
                 {kind::swatelitesmg, 0, {10, 20}},
                 {kind::hazmat, 0, {10, 20}},
                 {kind::firefighter, 0, {10, 20}},
                 {kind::firefighter, 1, {1, 2}}};
    for (const auto& [each, weaponchoice, damage] : cases) {
        Drill drill;
        drill.global.peacemode = false;
        const auto& unit = drill.armed(each, weaponchoice);
        // This call is what brings the bullet to the unit, so it has to come before the health is
        // read.
        EXPECT_FALSE(drill.passes_through(unit, kind::rifleraider));
        EXPECT_GE(250 - unit.human_hp, damage.low) << name_of(each);
        EXPECT_LE(250 - unit.human_hp, damage.high) << name_of(each);
    }
}

// The gap of -1 makes the two overlap, and one frame is enough for all the effects. The negative
// speed is the shove: the zombie moves backwards at 0.3.
TEST(Swat, TheShieldWearsDownAndShovesWhatTouchesIt) {
    Drill drill;
    const auto& shield = drill.human(kind::swatelite);
    const auto& zombie = drill.beside<ZombieRecord>(shield, kind::zombie, -1);
    drill.run();
    EXPECT_EQ(zombie.zombie_health, -5);
    EXPECT_EQ(zombie.zombie_healthhit, 49);
    EXPECT_EQ(zombie.speed(), -0.3);
    EXPECT_EQ(shield.sprite(), SpriteId(spr_swateliteshieldpush));
}

TEST(Services, BesideABlockTheyHoldTheirFireAtRaidersOnly) {
    for (const auto& [each, projectile] :
         {std::pair{kind::swatelitesmg, kind::submachine}, {kind::hazmat, kind::flame}}) {
        Drill drill;
        drill.global.peacemode = false;
        const auto& unit = drill.human(each);
        drill.create(kind::block, {494, 500});
        drill.beside(unit, still_raider, 50);
        // A result of -1 means that no projectile came within the 100 frames. The zombie added
        // next stands farther off than the raider, at 60 against 50, so range cannot be what held
        // the fire.
        EXPECT_EQ(drill.frames_to_next(projectile, 100), -1);
        drill.beside(unit, kind::zombie, 60);
        EXPECT_GT(drill.frames_to_next(projectile, 20), 0);
    }
}

TEST(Hazmat, HisModeButtonsShowWhileHeIsTheSelectedUnit) {
    Drill drill;
    drill.human(kind::hazmat);
    drill.human(kind::military, {600, 500});
    // Both taps go to the same Drill, so the second also proves that selecting the other unit
    // hides what the first tap had shown.
    for (const auto& [x, shown] : {std::pair{500.0, true}, {600.0, false}}) {
        drill.tap_room({x, 500});
        drill.run(30);
        EXPECT_EQ(drill.global.showcode, shown);
    }
}

// The edge of the reach lies between the gaps 49 and 51. The third row repeats the gap that works,
// with a wall in between, so only the lost sight can explain its silence.
TEST(Hazmat, BurnsAMarkerInReachAndInSightWhateverTheMode) {
    for (const auto& [gap, walled, burns] : {std::tuple{49, false, true}, {51, false, false}, {49, true, false}}) {
        Drill drill;
        drill.beside(drill.human(kind::hazmat), kind::attackall, gap);
        if (walled) drill.create(kind::wallPC, {520, 500});
        EXPECT_EQ(drill.frames_to_next(kind::flame, 25) > 0, burns) << gap;
    }
}

// The first half runs paused: 60 frames of contact take the hazmat from 250 to 190 and infect him
// without leaving blood.
TEST(Hazmat, APausedBiteWoundsAndInfectsButStartsNoTurnAndDrawsNoBlood) {
    Drill drill;
    drill.global.pause = true;
    const auto& hazmat = drill.human(kind::hazmat);
    drill.beside(hazmat, kind::zombie, -1);
    drill.run(60);
    EXPECT_EQ(hazmat.human_hp, 190);
    EXPECT_TRUE(hazmat.infected);
    EXPECT_EQ(drill.count(kind::humanblood1), 0);

    // The zombie has to go before the long run, or it would bite on. The infected hazmat then gets
    // 10001 unpaused frames in which to turn, and must still be there as himself.
    drill.game.world.destroy_all(kind::zombie);
    drill.global.pause = false;
    drill.run(10001);
    EXPECT_EQ(drill.count(kind::zombieswateliteflame) + drill.count(kind::zombieblood1), 0);
    EXPECT_EQ(drill.count(kind::hazmat), 1);
}

// The first marker is gone after 30 frames, before the cop exists. The second finds him as its
// host and lasts 120 frames, which is two seconds at 60 frames a second.
TEST(EradicateMarker, LastsTwoSecondsOnItsHostAndGoesAtItsFirstCheckWithoutOne) {
    Drill drill;
    EXPECT_EQ(drill.frames_to_end(drill.create(kind::attackall), 200), 30);
    drill.human(kind::cop);
    EXPECT_EQ(drill.frames_to_end(drill.create(kind::attackall), 200), 120);
}

TEST(FireFighter, ASwingCostsALittleAndCutsFourTimesAtAnyZoom) {
    for (const double zoom : {0.5, 2.0}) {
        Drill drill;
        drill.global.zoom_level = zoom;
        const auto& fighter = drill.human(kind::firefighter);
        drill.run(40);
        auto& zombie = drill.create<ZombieRecord>(kind::zombie);
        // The first loss of health marks the start of the swing. The 11 frames after it are
        // counted from there, so the test stops here if no swing begins within 13 frames. The
        // whole swing costs 1.5, from 250 to 248.5.
        ASSERT_GT(drill.run_until([&] { return fighter.human_hp < 250; }, 13), 0);
        drill.run(11);
        EXPECT_EQ(zombie.zombie_health, -200);
        EXPECT_EQ(fighter.human_hp, 248.5);
        EXPECT_FALSE(fighter.infected);
        EXPECT_EQ(fighter.sprite() == SpriteId(spr_greyblock), zoom > 1);
    }
}

// The raider overlaps the fighter from the start and stays unhurt for 30 frames. Only when a
// zombie comes into reach does a swing start, and that swing cuts the raider down too, without
// leaving a zombieraider.
TEST(FireFighter, InPeaceHeCutsARaiderOnlyWithASwingAtAZombie) {
    Drill drill;
    const auto& fighter = drill.human(kind::firefighter);
    const auto& raider = drill.beside<HumanRecord>(fighter, kind::raiderbasic, -5);
    drill.run(30);
    EXPECT_EQ(raider.human_hp, 250);
    drill.create(kind::zombie, {491, 500});
    EXPECT_GT(drill.frames_to_end(raider, 30), 0);
    EXPECT_EQ(drill.count(kind::zombieraider), 0);
}

TEST(FireFighter, UnderHisAiHeChargesARaiderWithPeaceModeOff) {
    Drill drill;
    drill.global.peacemode = false;
    auto& fighter = drill.human(kind::firefighter);
    fighter.AIactivate = true;
    const auto& raider = drill.beside(fighter, still_raider, 20);
    // The raider stands to the right, at heading 0, so facing 90 makes the fighter turn before he
    // can close in from 20 to under 5.
    fighter.face(90.0);
    EXPECT_GT(drill.run_until([&] { return fighter.distance_to(raider) < 5; }, 300), 0);
}

TEST(FireFighter, WearsDownASpawnerEvenInPause) {
    Drill drill;
    drill.global.pause = true;
    drill.human(kind::firefighter);
    const auto& spawner = drill.create<ZombieRecord>(kind::spawnerzombie);
    drill.run(20);
    EXPECT_EQ(spawner.zombie_health, -1000);
}

}  // namespace
}  // namespace qx
