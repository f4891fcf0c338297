/*
 * Plays the god powers from marker or menu to their effect. The air strike and nuke tests create
 * markers directly and follow the blasts by place and by frame count. The later ones go through
 * the menu, arming an item or switching a mode, and then watch the world. Frame counts are exact
 * in places, so a change to a delay or to the order of steps in a frame will show here.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/sounds.h"
#include "support/menu_scene.h"

namespace qx {
namespace {

/// Where blasts of a kind fell until the last jet had left.
std::set<double> bombed_columns(Scene& scene, Kind blast) {
    std::set<double> columns;
    // The condition also does the recording: it is asked again as the scene runs, so short-lived
    // blasts are noted before they vanish.
    const auto note_blasts = [&] {
        for (const Instance& made : scene.game.world.all(blast)) columns.insert(made.position().x);
        return scene.count(kind::F35) == 0;
    };
    EXPECT_GT(scene.run_until(note_blasts, 1000), 0);
    return columns;
}

TEST(AirStrike, SetsOffItsMarkerAndLaysSixMoreBlastsOfThatSize) {
    for (const auto& [marker, blast] : {std::pair{kind::bombsmall, kind::sdbexplosion},
                                        {kind::bombmedium, kind::mdbexplosion},
                                        {kind::bombhuge, kind::hdbexplosion}}) {
        Scene scene;
        scene.create(marker, {500, 500});
        const std::set<double> columns = bombed_columns(scene, blast);
        // The set merges equal columns, so seven entries mean that the marker's blast and the six
        // others all fell at different x.
        ASSERT_EQ(columns.size(), 7U);
        EXPECT_EQ(*columns.begin(), 500);
        // The set is sorted, so the first entry is the marker's own blast, and the span from the
        // second to the last is that of the other six.
        EXPECT_EQ(*columns.rbegin() - *std::next(columns.begin()), 500);
    }
}

TEST(AirStrike, AJetCalledDuringAStallStillMeetsItsMarker) {
    // Sixteen markers from x = 500 to 695 vary where the marker lies relative to the jet's steps,
    // as a jet that moves in jumps could pass over some of them.
    for (double x = 500; x < 700; x += 13) {
        Scene scene;
        scene.set_fps(3);
        scene.create(kind::bombsmall, {x, 500});
        scene.set_fps(60);
        EXPECT_TRUE(bombed_columns(scene, kind::sdbexplosion).contains(x)) << x;
    }
}

TEST(Nuke, SoundsAndStrikesAfterTheSameTimeAtAnyFrameRate) {
    for (const int rate : {60, 30}) {
        Scene scene;
        scene.set_fps(rate);
        scene.create(kind::targetnuke);
        // Frames scale with the rate: 104 at 60 frames a second, 52 at 30.
        EXPECT_EQ(scene.run_until([&] { return scene.game.audio.playing(sd_nukeexplode); }, 400), 104 * rate / 60);
        // This count starts where the one above ended, at the sound, and comes to 230 or 115
        // frames, give or take one.
        EXPECT_NEAR(scene.run_until([&] { return scene.count(kind::explosionnuke) > 0; }, 400), 230 * rate / 60, 1);
        EXPECT_EQ(scene.count(kind::targetnuke), 0);
    }
}

TEST(GodPowers, AnAirStrikeAndANukeKillWhatTheyHit) {
    for (const int column : {1, 2, 3, 4}) {
        MenuScene scene(hud_page::units);
        scene.global.allow = true;
        // The zombie must not walk out of the blast before it falls.
        scene.global.zombiespeed = 0;
        scene.open({3, 1});
        scene.tap(scene.item(column));
        scene.hover(MenuScene::open_ground);
        scene.tap(MenuScene::open_ground);
        scene.create(kind::zombie, scene.game.pointer_in_room());
        EXPECT_GE(scene.run_until([&] { return scene.count(kind::zombie) == 0; }, 600), 0) << column;
    }
}

TEST(GodPowers, TwoQuickPressesSwitchInfectModeOnceAndABombEndsIt) {
    MenuScene scene(hud_page::units);
    scene.open({3, 2});
    scene.tap(scene.item(1));
    scene.tap(scene.item(1));
    EXPECT_EQ(scene.run_until([&] { return scene.global.infectme; }, 20), 9);
    // Had the second press been queued, it would switch the mode off again within these frames.
    scene.run(20);
    EXPECT_TRUE(scene.global.infectme);

    scene.open({1});
    // The fourth bomb, code 41, is the one that can be armed without unlocking.
    scene.tap(scene.item(4));
    EXPECT_FALSE(scene.global.infectme);
}

TEST(GodPowers, HordeModeOpensAGraveASecondUntilThereAreAThousandZombies) {
    MenuScene scene(hud_page::units);
    scene.open({3, 2});
    scene.run(120);
    EXPECT_EQ(scene.count(kind::deadrisehorde), 0);

    scene.tap(scene.item(2));
    scene.run_until([&] { return scene.global.hordemode; }, 20);
    // At 60 frames a second this is three seconds, hence three graves.
    scene.run(180);
    EXPECT_TRUE(scene.says("Horde Mode = On"));
    EXPECT_EQ(scene.count(kind::deadrisehorde), 3);

    while (scene.count(kind::zombie) < 1000)
        scene.create(kind::zombie, scene.game.random.point({200, 200, 2800, 2800}));
    // Two more graves would open in this time if the limit did not hold.
    scene.run(120);
    EXPECT_EQ(scene.count(kind::deadrisehorde), 3);
}

}  // namespace
}  // namespace qx
