/*
 * Presses the heroes' ability buttons and keys in a bare field and checks the flags, bullets and
 * health that result. Many expectations are exact frame counts, and these depend on how
 * HeroScene::press spends its frames: one before the press and one with it, while the release
 * waits for the next frame. Flags in the globals stand for an ability being on or armed. Passing
 * true to HeroScene switches to the Roduza rules, where Frank's abilities depend on experience.
 */
#include <gtest/gtest.h>

#include "heroes/hero_scene.h"
#include "model/sprites.h"

namespace qx {
namespace {

/// Whether a press this many frames after an accepted one is accepted too.
bool ready_after(Kind hero, int slot, bool MapGlobals::*flag, int frames, int fps) {
    HeroScene scene;
    scene.set_fps(fps);
    scene.lead(hero);
    scene.press_slot(slot);
    EXPECT_TRUE(scene.global.*flag);
    // The next press_slot runs two frames itself, so its press lands exactly `frames` after the
    // first one: for 61 that is 59 + 2.
    scene.run(frames - 2);
    // The first press may have left the flag set. Clearing it right before the second press means
    // that only an accepted press can set it again.
    scene.global.*flag = false;
    scene.press_slot(slot);
    return scene.global.*flag;
}

TEST(Abilities, EachComesBackOnTheLastFrameOfItsCooldown) {
    const struct {
        Kind hero;
        int slot;
        bool MapGlobals::*flag;
        // Counted from press to press. At 60 frames a second these are whole seconds plus one
        // frame, such as 45 * 60 + 1 = 2701. They do not scale alike with the rate: at 30 the fat
        // shot still takes 601 frames, while the mine takes 331.
        int frames;
        int fps = 60;
    } rows[] = {
        {kind::frank, 1, &MapGlobals::bulletstorm, 2701}, {kind::frank, 2, &MapGlobals::akimbo, 3601},
        {kind::jackhero, 2, &MapGlobals::militia, 61},    {kind::zoey, 1, &MapGlobals::fatshot, 601},
        {kind::zoey, 1, &MapGlobals::fatshot, 601, 30},   {kind::zoey, 2, &MapGlobals::grenade, 1501},
        {kind::marco, 1, &MapGlobals::mine, 601},         {kind::marco, 1, &MapGlobals::mine, 331, 30},
        {kind::marco, 2, &MapGlobals::turret, 301},       {kind::marco, 2, &MapGlobals::turret, 241, 45},
    };
    for (const auto& [hero, slot, flag, frames, fps] : rows) {
        SCOPED_TRACE(testing::Message() << name_of(hero) << " slot " << slot << " at " << fps);
        // One frame early must be refused and the exact frame accepted, which pins the cooldown
        // from both sides.
        EXPECT_FALSE(ready_after(hero, slot, flag, frames - 1, fps));
        EXPECT_TRUE(ready_after(hero, slot, flag, frames, fps));
    }
}

TEST(Abilities, ARowIsThereOnlyForTheSelectedHeroAndWithNoPageOpen) {
    HeroScene scene;
    HumanRecord& zoey = scene.create<HumanRecord>(kind::zoey);
    // The case that fires comes last, because the fatshot flag it sets would spoil the checks of a
    // later case.
    for (const auto& [selected, page, there] :
         {std::tuple{0, hud_page::closed, false}, {1, hud_page::units, false}, {1, hud_page::closed, true}}) {
        zoey.selected = selected;
        scene.global.showgui = page;
        scene.press_slot(1);
        EXPECT_EQ(scene.draws(spr_hudfarleftbuttonfatshot), there);
        EXPECT_EQ(scene.global.fatshot, there);
        // Where the button is there it takes the press and the map must not get it; where it is
        // not, the press is left to the map.
        EXPECT_EQ(scene.global.Placeobject, !there);
        scene.run();
    }
    EXPECT_FALSE(scene.draws(spr_hudfarleftbuttonmine));
}

TEST(Abilities, ABulletstormWaitsOutAPauseAndThenCoolsDown) {
    HeroScene scene;
    scene.lead(kind::frank);
    scene.global.pause = true;
    scene.press_slot(1);
    EXPECT_EQ(scene.made_within(kind::bulletstormbullet, 200), 0);
    EXPECT_TRUE(scene.says("45"));
    scene.global.pause = false;
    // All 150 bullets come after the pause, none during it. made_within tells bullets apart by id,
    // so those that vanish between two frames still count.
    EXPECT_EQ(scene.made_within(kind::bulletstormbullet, 100), 150);
    EXPECT_TRUE(scene.says("43"));
}

TEST(Abilities, AnUnusedFatShotLapsesButAGrenadeStaysArmed) {
    HeroScene scene;
    scene.lead(kind::zoey);
    scene.press_slot(1);
    scene.press_slot(2);
    // Longer than both cooldowns, 601 and 1501 frames, so the grenade staying armed has nothing to
    // do with its button being ready again.
    scene.run(1600);
    EXPECT_FALSE(scene.global.fatshot);
    EXPECT_TRUE(scene.global.grenade);
    EXPECT_EQ(scene.count(kind::grenadebomb), 0);
}

TEST(Abilities, AMilitiaCallLastsItsSecondInWhicheverFrameItComes) {
    // The second press falls 117 to 126 frames after the first, well past the cooldown of 61.
    // Getting 61 each time shows that the call is timed from its own press and not from some beat
    // of the clock.
    for (int wait = 115; wait < 125; ++wait) {
        HeroScene scene;
        scene.lead(kind::jackhero);
        scene.press_slot(2);
        scene.run(wait);
        scene.press_slot(2);
        EXPECT_EQ(scene.run_until([&] { return !scene.global.militia; }, 100), 61) << wait;
    }
}

TEST(Abilities, RoduzaUnlocksFranksKeysByExperienceWithoutSpendingIt) {
    for (const int points : {499, 500, 999, 1000, 1499, 1500}) {
        SCOPED_TRACE(points);
        HeroScene scene(true);
        HumanRecord& frank = scene.lead(kind::frank);
        frank.human_hp = 100;
        scene.global.zombiepoints = points;
        for (const Key key : {Key::digit1, Key::digit2, Key::digit3, Key::digit4}) scene.key(key);
        // Frank starts at x = 500. In 15 frames he walks about 15 * 0.4 = 6 and sprints about 15 *
        // 1.4 = 21, so the 512 checked below separates the two.
        scene.tap_room({900, 500});
        scene.run(15);
        EXPECT_EQ(scene.count(kind::bulletstormbullet), 150);
        EXPECT_EQ(scene.global.akimbo, points >= 500);
        EXPECT_EQ(frank.human_hp, points >= 1000 ? 300 : 100);
        EXPECT_EQ(frank.position().x > 512, points >= 1500);
        EXPECT_EQ(scene.global.zombiepoints, points);
    }
}

TEST(Abilities, FreePlayHasNoKeys) {
    HeroScene scene;
    scene.lead(kind::frank).human_hp = 100;
    // Enough for each of Frank's keys in Roduza, so a lack of points cannot be why nothing
    // happens.
    scene.global.zombiepoints = 1500;
    for (const Key key : {Key::digit2, Key::digit3}) scene.key(key);
    EXPECT_FALSE(scene.global.akimbo);
    EXPECT_EQ(scene.first<HumanRecord>(kind::frank)->human_hp, 100);
}

TEST(Abilities, TheMedkitCuresOnlyAWoundedFrankAndTakesTwoMinutes) {
    for (const double health : {950, 1000}) {
        HeroScene scene(true);
        scene.global.zombiepoints = 1000;
        HumanRecord& frank = scene.create<HumanRecord>(kind::frank);
        frank.human_hp = health;
        frank.infected = true;
        scene.press_slot(3);
        // The medkit gives 200 but stops at 1000, so 950 becomes 1000 and not 1150. At full health
        // it does nothing, and the infection stays.
        EXPECT_EQ(frank.human_hp, 1000);
        EXPECT_EQ(frank.infected, health == 1000);

        frank.human_hp = 500;
        // With the two frames of each press, these come 7142 and 7204 frames after the first
        // press, either side of two minutes at 7200. The refused one does not restart the wait,
        // and the wait also runs after a press at full health.
        for (const auto& [wait, expected] : {std::pair{119 * 60, 500}, {60, 700}}) {
            scene.run(wait);
            scene.press_slot(3);
            EXPECT_EQ(frank.human_hp, expected);
        }
    }
}

TEST(Abilities, AkimboAndSprintWearOffAfterTenSeconds) {
    HeroScene scene(true);
    scene.global.zombiepoints = 1500;
    const Instance& frank = scene.lead(kind::frank);
    // Farther than he gets in this test, so he is still walking at both measurements.
    scene.tap_room({1800, 500});
    scene.press_slot(2);
    scene.press_slot(4);
    scene.run(595);
    EXPECT_TRUE(scene.global.akimbo);
    EXPECT_NEAR(frank.position().x, 500 + 595 * 1.4, 10);
    scene.run(110);
    EXPECT_FALSE(scene.global.akimbo);
    // The sprint covers 600 frames at 1.4 and the rest go at 0.4: 500 + 840 + 42 = 1382. The
    // tolerance absorbs the frames that the presses take.
    EXPECT_NEAR(frank.position().x, 500 + 600 * 1.4 + 105 * 0.4, 10);
}

TEST(Abilities, TogglesFlipAfterTheirOwnDelays) {
    const struct {
        Kind owner;
        Vec2 button;
        bool MapGlobals::*flag;
        // Frames from the press until the flag flips. The two differ for the hazmat, which needs 5
        // to switch on and 6 to switch off.
        int on, off;
        int page = hud_page::closed;
    } rows[] = {
        {kind::jackhero, {405, 972}, &MapGlobals::rally, 4, 4},
        {kind::jailer, {570, 972}, &MapGlobals::raisedead, 31, 31},
        {kind::hazmat, {405, 972}, &MapGlobals::screening, 5, 6},
        {kind::hazmat, {570, 972}, &MapGlobals::eradicate, 5, 6},
        {kind::cop, {215, 770}, &MapGlobals::grenadesoldier, 8, 8, hud_page::units},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(name_of(row.owner));
        HeroScene scene;
        // Led as a plain Instance because the owners do not share one record type: the jailer is a
        // ZombieRecord.
        scene.lead<Instance>(row.owner);
        scene.global.showcode = true;
        scene.global.showgui = row.page;
        for (const bool on : {true, false}) {
            scene.press(row.button);
            EXPECT_EQ(scene.run_until([&] { return scene.global.*row.flag == on; }, 60), on ? row.on : row.off);
        }
    }
}

TEST(Abilities, TheHordeMarkerIsReplacedByTheNextAndRemovedByALongHold) {
    HeroScene scene;
    scene.lead<Instance>(kind::jailer);
    scene.drag({405, 972}, {800, 300});
    scene.drag({405, 972}, {1000, 300});
    ASSERT_EQ(scene.count(kind::attackherezombies), 1);
    const Vec2 marker = scene.first(kind::attackherezombies)->position();
    // The marker stands 25 right of and 5 above the point where the drag ended.
    EXPECT_EQ(marker, (Vec2{1025, 295}));

    scene.game.input.move_pointer(marker);
    // Two holds of 59 frames must not add up to a long one; a single hold of 60 removes the
    // marker.
    for (const int frames : {59, 59, 60}) {
        scene.game.input.press();
        scene.run(frames);
        scene.game.input.release();
        scene.run();
        EXPECT_EQ(scene.count(kind::attackherezombies), frames < 60 ? 1 : 0);
    }
}

}  // namespace
}  // namespace qx
