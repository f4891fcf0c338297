/*
 * Drives the menu rooms as a player would: a test opens a room, clicks things by their kind, lets
 * frames pass, and then reads the globals, the texts on screen, the host or the audio. run_until
 * gives the number of frames its condition took, so the exact numbers pin delays and not just
 * outcomes. Whether a click acts depends on the page that shows at that moment, so the steps
 * within a test cannot be reordered freely.
 */
#include "frontend/menus.h"
#include "model/sounds.h"

namespace qx {
namespace {

using testing::Contains;
using testing::Not;

TEST_F(Menus, TheTitleForgetsTheLastGameButNotTheProgress) {
    // The files and globals must be in place before the room opens, because opening is what is
    // tested: afterwards S4.json is gone, thrive and credits are reset, and zombiepoints is 45
    // although the test does not assign it.
    files["S5.json"] = "[Save1]\n05m124',''2y=NDU=\n[Save6]\n05m129',''2y=NDU=\n";
    files["S4.json"] = "old";
    global.thrive = true;
    global.credits = 99;
    open(rm_title);
    EXPECT_FALSE(global.thrive);
    EXPECT_EQ(global.zombiepoints, 45);
    EXPECT_EQ(global.credits, 0);
    EXPECT_EQ(global.thrivecopcount, 0);
    EXPECT_FALSE(files.contains("S4.json"));
    EXPECT_THAT(texts(), Contains("4.1.12"));

    key(Key::escape);
    EXPECT_TRUE(host.has_quit);
}

TEST_F(Menus, TheStormStaysSteadyAndThePlaneCrossesOnce) {
    // The second wait starts where the first ended, so the plane shows at frame 720 and is gone at
    // frame 720 + 480 = 1200. The rain and clouds below are read at that same moment.
    EXPECT_EQ(run_until([&] { return first(kind::titleplane)->visible; }, 800), 720);
    EXPECT_EQ(run_until([&] { return count(kind::titleplane) == 0; }, 800), 480);
    for (const Kind drop : {kind::rainsbig, kind::rainsmedium, kind::rainsmall}) EXPECT_EQ(count(drop), 360);
    for (const Kind cloud : {kind::titlemediumclouds, kind::titleincityclouds, kind::title_smallclouds}) {
        EXPECT_GT(first(cloud)->position().x, -1800);
    }
    EXPECT_NEAR(first(kind::rainsbig)->position().y, 1200, 1e-6);
}

TEST_F(Menus, EachCardOpensItsMapAndLeavesTheMusicBehind) {
    const std::pair<Kind, Room> cards[] = {{kind::new_hudson_button, rm_devroom},
                                           {kind::crossroads, rm_crossroads},
                                           {kind::Lab_Facility, rm_lab},
                                           {kind::neighborhood, rm_neighborhood},
                                           {kind::wasteland, rm_waste},
                                           {kind::thebridge, rm_thebridge},
                                           {kind::plains, rm_plains}};
    for (const auto& [card, map] : cards) {
        open(rm_title);
        EXPECT_TRUE(game.audio.playing(TitleBackground));
        click(kind::titleplaybutton);
        // The card is clicked only once hidetitle is set, since a card does nothing while the
        // title page still shows. The flag comes 8 frames after the play button.
        EXPECT_EQ(run_until([&] { return global.hidetitle; }, 20), 8);
        click(card);
        EXPECT_EQ(game.room(), map);
        EXPECT_FALSE(game.audio.playing(TitleBackground) || game.audio.playing(sd_thunder));
    }
}

TEST_F(Menus, OnlyTheButtonsOfThePageThatShowsAct) {
    // The title page shows here, so the card must do nothing. With hidetitle set the roles swap,
    // and the link button must do nothing either. One set of expectations covers both clicks.
    click(kind::new_hudson_button);
    global.hidetitle = true;
    click(kind::titlediscord);
    EXPECT_EQ(game.room(), rm_title);
    EXPECT_TRUE(host.links.empty());
    EXPECT_THAT(texts(), Not(Contains("Free Play")));

    click(kind::titlebackbuttonlevelsel);
    click(kind::titlediscord);
    click(kind::newsbutton);
    EXPECT_EQ(host.links.size(), 1);

    host.system_kind = System::android;
    click(kind::newsbutton);
    click(kind::titleSettingsbutton);
    // The count runs on from the single link above, so these two clicks on android add exactly
    // one. The settings button leaves the room as it is there.
    EXPECT_EQ(host.links.size(), 2);
    EXPECT_EQ(game.room(), rm_title);
}

TEST_F(Menus, ADragScrollsTheTitleUntilTheGripIsBackUnderThePointer) {
    game.input.move_pointer({200, 300});
    game.input.press();
    run();
    for (const double y : {320, 420}) {
        game.input.move_pointer({200, y});
        run();
    }
    run(60);
    // The pointer went down at 300 and the drag moved on from 320 to 420. The camera ends 100 up,
    // which is that second stretch and not the full 120. It gets there gradually, hence the 60
    // extra frames and the tolerance.
    EXPECT_NEAR(game.camera.position.y, -100, 0.01);
    EXPECT_EQ(game.camera.position.x, 0);
}

TEST_F(Menus, TheScreenModeIsStoredAndFittedAgain) {
    for (const bool full_screen : {false, true}) {
        click(kind::titleSettingsbutton);
        click(kind::titlescreentype);
        EXPECT_THAT(texts(), Contains(full_screen ? "Fullscreen" : "Windowed"));
        EXPECT_EQ(run_until([&] { return game.room() == rm_scaler; }, 40), 30);
        run_until([&] { return game.room() == rm_title; }, 100);
        EXPECT_EQ(host.full_screen(), full_screen);
        // The trip through rm_scaler and back must not leave a second copy of these two, even
        // after the second pass.
        EXPECT_EQ(count(kind::load), 1);
        EXPECT_EQ(count(kind::screenchange), 1);
    }
}

TEST_F(Menus, TheMuteButtonFlipsEightFramesAfterItsRelease) {
    open(rm_settings);
    for (const double gain : {0, 1}) {
        click(kind::titlemutebutton);
        EXPECT_EQ(run_until([&] { return game.audio.master_gain() == gain; }, 20), 8);
        EXPECT_EQ(global.mute, gain == 0);
    }
    click(kind::titlebackbutton);
    EXPECT_EQ(game.room(), rm_title);
}

TEST_F(Menus, SoundTurnedOffStaysOffInAMapAndOnePressBringsItBack) {
    const auto press_mute = [&] {
        click(kind::titlemutebutton);
        // Ten frames outlast the 8 that the button needs before it flips.
        run(10);
    };
    open(rm_settings);
    press_mute();
    const double muted_look = game.world.first(kind::titlemutebutton)->image_index();
    // The round ends in rm_settings because the mute button is looked up and pressed there again.
    // The 60 frames in each room would expose anything that turns the sound back on after opening.
    for (const Room room : {rm_title, rm_plains, rm_title, rm_settings}) {
        open(room);
        run(60);
        EXPECT_EQ(game.audio.master_gain(), 0);
    }
    EXPECT_EQ(game.world.first(kind::titlemutebutton)->image_index(), muted_look);
    press_mute();
    EXPECT_EQ(game.audio.master_gain(), 1);
}

TEST_F(Menus, HeroCardsOpenByKills) {
    const struct {
        Kind card;
        int kills;
        int hero;  ///< -1 while it is locked
        // How many texts starting with "Kills=" are on screen. At 34999 three show and Frank's
        // card is shut; at 35000 two show and it opens. Zoey's text is still there at 65000 and
        // gone at 65001, yet her card stays shut, as does Marco's at 120000 with no text left.
        int thresholds_shown;
    } cases[] = {{kind::characterjack, 0, 0, 3},      {kind::characterfrank, 34999, -1, 3},
                 {kind::characterfrank, 35000, 1, 2}, {kind::characterZoey, 65000, -1, 2},
                 {kind::characterZoey, 65001, -1, 1}, {kind::characterMarco, 120000, -1, 0}};
    for (const auto& [card, kills, hero, thresholds_shown] : cases) {
        open(rm_characterchoice);
        global.zombiepoints = kills;
        global.hero = -1;
        EXPECT_THAT(texts(), Contains(testing::StartsWith("Kills=")).Times(thresholds_shown)) << kills;
        click(card);
        EXPECT_EQ(global.hero, hero) << kills;
        EXPECT_EQ(game.room(), hero < 0 ? rm_characterchoice : rm_thriveroom);
    }
}

}  // namespace
}  // namespace qx
