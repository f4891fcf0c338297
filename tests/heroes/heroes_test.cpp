/*
 * Checks how the heroes fight, die, turn and take orders. A table of profiles holds what differs
 * between them, and several tests walk through it. Most scenes place a hero, and often a foe or
 * bullet, in an empty field and run until something happens or a limit passes. Kinds form a tree,
 * so counting kind::hero or kind::zombie takes in the special ones, and kind() then tells which
 * one it is. Things created without a position share the same spot, which is how bullets, bites
 * and triggers touch a hero at once.
 */
#include <gtest/gtest.h>

#include "heroes/hero_scene.h"
#include "model/operations.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "units/common/unit.h"

namespace qx {
namespace {

struct Profile {
    Kind hero;
    double health;
    // What is left when his health runs out; turns_into is what an infection makes of him. Marco
    // is the one for whom they differ.
    Kind falls_as;
    Kind turns_into;
    // The widest gap, measured from the hero's right side, at which he still fires at a zombie.
    // raider_range is the same for raiders.
    double zombie_range;
    Kind at_zombies;
    double raider_range;
    Kind at_raiders;
};

// The order matters: the test of the placer takes the index of a row as the value of global.hero,
// so 0 is Jack and 3 is Marco.
constexpr Profile profiles[] = {
    {kind::jackhero, 500, kind::zombiecop, kind::zombiecop, 75, kind::pistolcop, 100, kind::pistolcop},
    {kind::frank, 1000, kind::zombiecop, kind::zombiecop, 100, kind::shotguncop, 60, kind::shotguncop},
    {kind::zoey, 400, kind::zombie2, kind::zombie2, 600, kind::sniperzoey, 300, kind::snipermilitary},
    {kind::marco, 400, kind::zombie, kind::zombie2, 150, kind::riflemilitary, 150, kind::riflemilitary},
};

bool fires(Kind hero, Kind foe, double gap, Kind bullet, bool peace = false) {
    HeroScene scene;
    scene.global.peacemode = peace;
    scene.dummy(foe, scene.create(hero), gap);
    // run_until gives a negative number when the limit passes first, so a shot in the very first
    // frame, at 0, still counts.
    return scene.run_until([&] { return scene.count(bullet) > 0; }, 500) >= 0;
}

TEST(Heroes, EachFiresItsOwnGunAsFarAsItReaches) {
    for (const Profile& row : profiles) {
        SCOPED_TRACE(name_of(row.hero));
        // Two pixels either side pin the range: Jack fires at a gap of 73 and not at 77.
        EXPECT_TRUE(fires(row.hero, kind::zombie, row.zombie_range - 2, row.at_zombies));
        EXPECT_FALSE(fires(row.hero, kind::zombie, row.zombie_range + 2, row.at_zombies));
        EXPECT_TRUE(fires(row.hero, kind::raiderbasic, row.raider_range - 2, row.at_raiders));
        EXPECT_FALSE(fires(row.hero, kind::raiderbasic, row.raider_range + 2, row.at_raiders));
        // A gap of 30 is well within the shortest raider range of 60, so peace is what holds the
        // fire.
        EXPECT_FALSE(fires(row.hero, kind::raiderbasic, 30, row.at_raiders, true));
    }
}

TEST(Heroes, EachFallsAndTurnsAsItsOwnZombie) {
    for (const Profile& row : profiles) {
        for (const bool turns : {false, true}) {
            SCOPED_TRACE(name_of(row.hero));
            HeroScene scene;
            HumanRecord& hero = scene.lead(row.hero);
            EXPECT_EQ(hero.human_hp, row.health);
            // The infection is on for a single frame and then cleared again; that is enough to
            // turn the hero later. The other case takes his health instead.
            scene.global.infectme = turns;
            if (!turns) hero.human_hp = 0;
            scene.run();
            scene.global.infectme = false;
            ASSERT_GE(scene.run_until([&] { return scene.count(kind::hero) == 0; }, 10000), 0);
            EXPECT_EQ(scene.first(kind::zombie)->kind(), turns ? row.turns_into : row.falls_as);
            EXPECT_EQ(scene.game.room(), rm_arena);
        }
    }
}

TEST(Heroes, OnlyJackIsCutBackToHisFullHealth) {
    for (const Profile& row : profiles) {
        HeroScene scene;
        HumanRecord& hero = scene.lead(row.hero);
        hero.human_hp = 2000;
        scene.run(10);
        EXPECT_EQ(hero.human_hp, row.hero == kind::jackhero ? 500 : 2000) << name_of(row.hero);
    }
}

TEST(Heroes, TheirOwnSidesBulletsHurtThemUnderEradicateOnly) {
    HeroScene scene;
    const HumanRecord& marco = scene.lead(kind::marco);
    // The bullet appears right on Marco and is the only one made. It passes over him without harm,
    // and the same bullet hurts him once eradicate is on.
    scene.create(kind::pistolcop);
    scene.run();
    EXPECT_EQ(marco.human_hp, 400);
    scene.global.eradicate = true;
    scene.run();
    EXPECT_LT(marco.human_hp, 400);
}

TEST(Heroes, ThePlacerMakesTheChosenOneAndStaysForAnUnknownChoice) {
    HeroScene scene;
    for (const Profile& row : profiles) {
        scene.create(kind::herocreate);
        EXPECT_EQ(scene.count(row.hero), 1) << name_of(row.hero);
        // Moves on to the next row, and after the last one leaves the value at 4, which names no
        // hero.
        ++scene.global.hero;
    }
    scene.create(kind::herocreate);
    EXPECT_EQ(scene.count(kind::hero), 4);
    // Placers that made a hero have removed themselves; the one left is from the unknown choice.
    EXPECT_EQ(scene.count(kind::herocreate), 1);
}

TEST(Frank, FiresEightShellsAndThenReloads) {
    HeroScene scene;
    scene.dummy(kind::zombie, scene.lead(kind::frank), 90);
    // The first shell goes off in the first frame and the other seven follow 60 frames apart, so
    // 421 frames hold eight shots of 30 pellets.
    EXPECT_EQ(scene.made_within(kind::shotguncop, 7 * 60 + 1), 8 * 30);
    // The next shot comes 300 frames after the eighth, so 299 frames must pass without a pellet.
    EXPECT_EQ(scene.made_within(kind::shotguncop, 20 * 15 - 1), 0);
    EXPECT_EQ(scene.made_within(kind::shotguncop, 1), 30);
}

TEST(Frank, AkimboFiresTwoHeavierGunsThatNeverRunDry) {
    HeroScene scene;
    scene.global.akimbo = true;
    scene.dummy(kind::zombie, scene.lead(kind::frank), 90);
    // One gun fires every 75 frames and the other every 60, which makes 12 + 15 = 27 shots of 55
    // pellets, or 1485. A reload would lower that.
    EXPECT_EQ(scene.made_within(kind::shotguncop, 900), (900 / 75 + 900 / 60) * 55);
    EXPECT_TRUE(scene.draws(spr_frankakimbo));
}

TEST(Frank, InRoduzaABiteHurtsButDoesNotInfect) {
    for (const bool roduza : {false, true}) {
        HeroScene scene(roduza);
        const HumanRecord& frank = scene.lead(kind::frank);
        scene.create(kind::zombie);
        scene.run();
        // One frame of contact costs 1.5 of his 1000. The text in Roduza shows it rounded up to
        // 999.
        EXPECT_EQ(frank.human_hp, 998.5);
        EXPECT_EQ(frank.infected, !roduza);
        EXPECT_EQ(scene.says("Health = 999"), roduza);
    }
}

TEST(Frank, InRoduzaNoUseOfTheRemoveToolTakesHim) {
    for (const bool roduza : {false, true}) {
        for (const bool by_drag : {false, true}) {
            HeroScene scene(roduza);
            const Vec2 place = scene.create(kind::frank).position();
            scene.global.remove = true;
            scene.global.dragging = by_drag ? 1 : 0;
            scene.game.input.move_pointer(place);
            // A drag is given by the global alone, without a press, so that both ways of using the
            // tool are tried.
            if (!by_drag) scene.game.input.press();
            scene.run(3);
            EXPECT_EQ(scene.count(kind::frank), roduza ? 1 : 0);
        }
    }
}

TEST(Frank, InRoduzaEveryEndStopsTheMusicAndHasTheCampRestored) {
    using units::Unit;
    const struct {
        Unit::Timer end;
        double health;
        bool shot;
        // A death by health leaves a zombie only if turnintozombie is set, which a shot prevents.
        // The turn timer leaves one in spite of the shot.
        int zombies;
    } rows[] = {{Unit::upkeep_timer, 0, false, 1}, {Unit::upkeep_timer, 0, true, 0}, {Unit::turn_timer, 500, true, 1}};
    for (const auto& [end, health, shot, zombies] : rows) {
        HeroScene scene(true);
        const Instance& loader = scene.create(kind::load);
        scene.game.audio.loop(sound2);
        HumanRecord& frank = scene.lead(kind::frank);
        frank.human_hp = health;
        frank.turnintozombie = !shot;
        // Called directly, so that the end comes now and the 15 frames on the loader can be read
        // before they start to run down.
        frank.on_timer(end);
        EXPECT_EQ(loader.frames_left(timer_slot::thriverestore), 15);
        EXPECT_FALSE(scene.game.audio.playing(sound2));
        EXPECT_EQ(scene.count(kind::zombiecop), zombies);
    }
}

TEST(Frank, TheCameraFollowsHimOnceLockedAndUntilItIsPaused) {
    HeroScene scene(true);
    HumanRecord& frank = scene.lead(kind::frank);
    const auto lag = [&] { return distance(scene.game.camera.view().centre(), frank.position()); };
    const double before = lag();
    scene.run();
    EXPECT_EQ(lag(), before);

    frank.stopfollowingcamera = false;
    scene.run();
    scene.global.pausecamera = true;
    scene.run(5);
    // Each following frame closes 8% of the distance. One frame was allowed before the pause; had
    // the five paused frames counted too, about 61% would be left instead of 92%.
    EXPECT_NEAR(lag(), before * 0.92, 1e-6);
}

TEST(Frank, IsPushedOffATriggerAtNightOnly) {
    HeroScene scene;
    const Instance& frank = scene.create(kind::frank);
    scene.create(kind::movefrankright);
    // Frank stands on the trigger all this time by day without moving. At night a single frame
    // shifts him by 20.
    scene.run(5);
    EXPECT_EQ(frank.position().x, 500);
    scene.global.night = true;
    scene.run();
    EXPECT_EQ(frank.position().x, 520);
}

TEST(Jailer, StandsUntilOrderedAndStaysSelectedBesideAnotherHero) {
    HeroScene scene;
    const Instance& jailer = scene.create(kind::jailer);
    const Instance& zoey = scene.create(kind::zoey, {1500, 500});
    scene.run(300);
    EXPECT_EQ(jailer.position(), (Vec2{500, 500}));

    for (const Instance* hero : {&jailer, &zoey}) {
        scene.tap_room(hero->position());
        // Gives the tap time to select before the next one comes.
        scene.run(7);
    }
    scene.tap_room({560, 500});
    scene.run(200);
    EXPECT_NEAR(jailer.position().x, 560, 6);
    // The order on the ground moves both, so tapping Zoey did not drop the jailer from the
    // selection.
    EXPECT_LT(zoey.position().x, 1450);
}

TEST(Jailer, IsShotAsAZombieAndEndsAsAPlainOne) {
    HeroScene scene;
    auto& jailer = scene.create<ZombieRecord>(kind::jailer);
    scene.create(kind::pistolcop);
    scene.run();
    // One bullet takes effect without eradicate, unlike on the other heroes. The result is checked
    // as a range, not an exact value.
    EXPECT_LE(jailer.zombie_health, 785);
    EXPECT_GE(jailer.zombie_health, 770);

    jailer.zombie_health = 0;
    scene.run(30);
    EXPECT_EQ(scene.count(kind::jailer), 0);
    EXPECT_EQ(scene.count(kind::zombie), 1);
}

}  // namespace
}  // namespace qx
