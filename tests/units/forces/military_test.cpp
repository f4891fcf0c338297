/*
 * Covers what sets the kinds of soldiers, services and raiders apart beyond plain gunnery: idling,
 * grenades, stance, rescue, bites, keeping distance and the damage raiders take. The scenes are
 * Drills, in which zombies stand still and shots stay put, so distances and counts change only
 * through the humans under test. Contacts are mostly tried with passes_through, which places one
 * instance on the target for a single frame and then clears away its kind, so several can be tried
 * on the same unit in turn.
 */
#include "model/sprites.h"
#include "units/forces/drill.h"

namespace qx {
namespace {

TEST(Soldier, AfterAQuietWanderTickHeMindsNoZombieUntilTheNext) {
    for (const auto& [shooter, idles] :
         {std::pair{kind::military, true}, {kind::militaryheavyrpg, false}, {kind::merc, false}}) {
        Drill drill;
        const auto& unit = drill.armed(shooter, 0);
        drill.run(100);
        drill.beside(unit, kind::zombie, 100);
        // The soldier's wait of 530 to 540 comes after 100 quiet frames, so he fires at frame 630
        // to 640. That fits a wander tick early in the quiet stretch and the next one 600 frames
        // later. The other two notice the zombie sooner.
        const int wait = drill.frames_to_next(kind::bulletP, 540);
        EXPECT_GT(wait, 0);
        EXPECT_EQ(wait >= 530, idles) << name_of(shooter);
    }
}

TEST(Soldier, OnlyRiflemenThrowGrenadesAndNotAtZombiesNearby) {
    const struct {
        Kind shooter, foe;
        double gap;
        bool auto_grenade, throws;
    } cases[] = {
        {kind::military, kind::zombie, 250, true, true},       {kind::militarythrive, kind::zombie, 250, true, true},
        {kind::military, kind::zombie, 250, false, false},     {kind::military, kind::zombie, 199, true, false},
        {kind::military, kind::zombie, 301, true, false},      {kind::military, still_raider, 100, true, true},
        {kind::militaryrifle, kind::zombie, 250, true, false}, {kind::merc, kind::zombie, 250, true, false},
    };
    constexpr int wander_ticks = 30;
    for (const auto& [shooter, foe, gap, auto_grenade, throws] : cases) {
        Drill drill;
        drill.global.peacemode = false;
        drill.global.grenadesoldier = auto_grenade;
        drill.beside(drill.human(shooter), foe, gap);
        drill.run(600 * wander_ticks);
        EXPECT_EQ(drill.count(kind::grenadebombsoldier) > 0, throws) << name_of(shooter) << " at " << gap;
        // There are 30 wander ticks in 18000 frames, and fewer grenades than that show that not
        // every tick ends in a throw.
        EXPECT_LT(drill.count(kind::grenadebombsoldier), wander_ticks);
    }
}

TEST(Soldier, OnlyTheSniperKeepsHisRifleRaised) {
    for (const auto& [shooter, weaponchoice, frame] :
         {std::tuple{kind::militarysniper, 0, 3}, {kind::merc, 1, 2}, {kind::military, 0, 0}}) {
        Drill drill;
        const auto& unit = drill.armed(shooter, weaponchoice);
        auto& zombie = drill.beside(unit, kind::zombie, 100);
        drill.run(40);
        zombie.destroy();
        drill.run(60);
        // The merc with weaponchoice 1 fires the same snipermilitary as the sniper, yet his rifle
        // does not stay raised: 60 frames after the zombie is gone he shows frame 2, not 3.
        EXPECT_EQ(unit.image_index(), frame) << name_of(shooter);
    }
}

TEST(RoduzaSoldier, TwoRescuersMakeOneFreshSoldierEvenOfADyingOne) {
    Drill drill;
    auto& stranded = drill.human(kind::militarythrive);
    auto& ally = drill.human(kind::militarythriveCANTSAVE, {500, 900});
    // With no health left, the rescue has to take effect before his death does, or a zombie would
    // be counted below.
    stranded.human_hp = 0;
    for (const Kind rescuer : {kind::frank, kind::collector}) {
        drill.beside(stranded, rescuer, 1);
        drill.beside(ally, rescuer, 1);
    }
    drill.run(40);
    ASSERT_EQ(drill.count(kind::military), 1);
    // The full 300 shows that the new soldier does not take over the health of 0 from the one he
    // replaces.
    EXPECT_EQ(drill.first<HumanRecord>(kind::military)->human_hp, 300);
    EXPECT_EQ(drill.count(kind::militarythrive) + drill.count(kind::zombie), 0);
    EXPECT_EQ(drill.count(kind::militarythriveCANTSAVE), 1);
}

TEST(Forces, WhatBitesDoToEachKind) {
    const struct {
        Kind unit, zombie;
        double health, bite, paused_bite;
        bool infects, turns;
    } cases[] = {
        {kind::military, kind::zombiemilitary, 300, 1.5, 0, true, true},
        {kind::militaryrifle, kind::zombiemilitary, 200, 1.5, 0, true, true},
        {kind::militarythrive, kind::zombiemilitary, 300, 1.5, 0, true, false},
        {kind::raiderbasic, kind::zombieraider, 250, 1.5, 0, true, true},
        {kind::medic, kind::zombiemedic, 300, 1, 0, false, false},
        {kind::swatelitesmg, kind::zombieswatelite, 250, 1, 0, true, true},
        {kind::swatelite, kind::zombieswatelite, 250, 0.5, 0, false, false},
        {kind::hazmat, kind::zombieswateliteflame, 250, 1, 1, true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(name_of(row.unit));
        Drill drill;
        auto& unit = drill.human(row.unit);
        const Ref ref = unit.ref();
        drill.global.pause = true;
        // The zombie serves as the projectile here, and only the frame of contact matters, so the
        // returned value is ignored. A hazmat goes from 250 to 249 in pause and to 248 after it,
        // while a soldier keeps 300 and then drops to 298.5.
        drill.passes_through(unit, kind::zombie);
        EXPECT_EQ(unit.human_hp, row.health - row.paused_bite);
        EXPECT_EQ(unit.infected, row.paused_bite > 0);
        drill.global.pause = false;
        drill.passes_through(unit, kind::zombie);
        EXPECT_EQ(unit.human_hp, row.health - row.paused_bite - row.bite);
        EXPECT_EQ(unit.infected, row.infects);

        drill.run(10001);
        // Stopping on a mismatch protects the next line, which writes through the reference and
        // needs the unit to be alive.
        ASSERT_EQ(drill.alive(ref), !row.turns);
        // Kinds that do not turn by infection are killed outright, so that every row ends with one
        // zombie of its own kind. This is how the medic, whom bites do not infect, still gives a
        // zombiemedic.
        if (!row.turns) unit.human_hp = 0;
        drill.run(30);
        EXPECT_EQ(drill.count(row.zombie), 1);
    }
}

TEST(Forces, UnderItsAiEachKindKeepsItsOwnDistanceFromAZombie) {
    const struct {
        Kind unit;
        Range gap;
    } cases[] = {
        {kind::military, {25, 60}},     {kind::militaryrifle, {100, 160}}, {kind::militarysniper, {50, 110}},
        {kind::raiderbasic, {50, 101}}, {kind::swatelitesmg, {25, 60}},    {kind::swatelite, {0, 25}},
        {kind::hazmat, {40, 51}},
    };
    for (const auto& [each, gap] : cases) {
        Drill drill;
        auto& unit = drill.human(each);
        unit.AIactivate = true;
        const auto& zombie = drill.beside(unit, kind::zombie, 70);
        unit.face(zombie.position());
        // The zombie does not move, so the final gap is the unit's own choice. From a gap of 70
        // the militaryrifle must back off to at least 100, and the swatelite must close in to 25
        // or less.
        drill.run(1500);
        EXPECT_GE(unit.distance_to(zombie), gap.low) << name_of(each);
        EXPECT_LE(unit.distance_to(zombie), gap.high) << name_of(each);
    }
}

TEST(Raider, ThePlayersShotsHurtHimOnlyWithPeaceModeOff) {
    const struct {
        Kind raider, projectile;
        Range damage;
        bool passes;
    } cases[] = {
        {kind::raiderbasic, kind::submachine, {1, 5}, false},
        {kind::raiderbasic, kind::riflemilitarytower, {10, 45}, false},
        {kind::raiderbasic, kind::snipermilitary, {200}, false},
        {kind::raiderbasic, kind::riflemilitaryhazmat, {10, 45}, false},
        {kind::raiderbasic, kind::zoeyfatshot, {200}, true},
        {kind::raiderbasic, kind::flame, {0.5, 10}, true},
        {kind::raiderbasic, kind::rifleraider, {0}, true},
        {kind::raiderbasic, kind::rpgrocket, {0}, false},
        {kind::raidermarksman, kind::riflemilitarybig, {30, 80}, false},
        {kind::raidermarksman, kind::APCbullet, {30, 60}, false},
        {kind::raiderbasicrifle, kind::riflemilitarybig, {0}, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << name_of(row.projectile) << " at " << name_of(row.raider));
        Drill drill;
        const auto& raider = drill.human(row.raider);
        // In peace every projectile must pass and leave the full 250. Only then is peace switched
        // off, so the second pass starts from unhurt health and its loss can be read as 250 minus
        // what remains.
        EXPECT_TRUE(drill.passes_through(raider, row.projectile));
        EXPECT_EQ(raider.human_hp, 250);

        drill.global.peacemode = false;
        EXPECT_EQ(drill.passes_through(raider, row.projectile), row.passes);
        EXPECT_GE(250 - raider.human_hp, row.damage.low);
        EXPECT_LE(250 - raider.human_hp, row.damage.high);
        // Harmless shots leave the flag alone, and so does the zoeyfatshot although it costs 200.
        // A flame passes through as well but clears it, so passing and rising are separate
        // matters.
        EXPECT_EQ(raider.turnintozombie, row.damage.high == 0 || row.projectile == kind::zoeyfatshot);
        EXPECT_EQ(drill.count(kind::rpgexplosion), row.projectile == kind::rpgrocket ? 1 : 0);
    }
}

TEST(Raider, UnderEradicateAFlameIsSpentOnHimEvenInPeace) {
    Drill drill;
    drill.global.eradicate = true;
    auto& raider = drill.human(kind::raiderbasic);
    // A flame takes at least 0.5 from a raider, so this health makes even the weakest burn fatal.
    raider.human_hp = 0.5;
    EXPECT_FALSE(drill.passes_through(raider, kind::flame));
    EXPECT_EQ(drill.count(kind::raiderbasic) + drill.count(kind::zombie), 0);
}

TEST(Raider, HandedTheRifleHeHasAFullMagazineAndStillWatchesAsFar) {
    Drill drill;
    auto& raider = drill.armed(kind::raiderbasic, 1);
    raider.weaponchoice = 0;
    auto& zombie = drill.beside(raider, kind::zombie, 500);
    drill.run(30);
    // The zombie stands to his right, which is direction 0, so he is facing it from 500 away, well
    // beyond the reach of either weapon.
    EXPECT_EQ(raider.direction(), 0);
    // This leaves a gap of 130, within the rifle's 150 but outside the pistol's 100. A shot within
    // 25 frames also rules out a reload, which takes at least 530.
    zombie.move_by({-370, 0});
    EXPECT_GT(drill.frames_to_next(kind::rifleraider, 25), 0);
}

}  // namespace
}  // namespace qx
