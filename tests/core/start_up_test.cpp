/*
 * Checks how the game starts on different displays and windows, and how adverts load, show and
 * reward the player. The fixture does not start the game itself, so a test first sets up the
 * host's display, window or ads and then calls start, which returns the frames it took or -1.
 */
#include "core/adverts.h"
#include "core/core_scene.h"

namespace qx {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct StartUp : testing::Test, CoreScene {
    void open_units_page() {
        start();
        open_map();
        global.showgui = hud_page::units;
    }
};

TEST_F(StartUp, TheViewHoldsTheWholeLayoutOnAnyDisplay) {
    // The view is the smallest one with the display's shape that still holds 1920 by 1080. For
    // 1280 by 800 the width stays 1920 and the height becomes 1920 / 1.6 = 1200.
    const std::pair<Vec2, Vec2> view_for_display[] = {
        {{1920, 1080}, {1920, 1080}}, {{1280, 800}, {1920, 1200}},  {{2400, 1080}, {2400, 1080}},
        {{1000, 1000}, {1920, 1920}}, {{1080, 2400}, {1920, 4267}},
    };
    for (const auto& [display, view] : view_for_display) {
        host.display = display;
        EXPECT_EQ(start(), 60);
        open_map();
        EXPECT_EQ(game.camera.port, view);
        EXPECT_EQ(game.camera.size, view);
        EXPECT_LT(distance(game.camera.view().centre(), {960, 540}), 1);
        EXPECT_EQ(global.y2, view.y - 108);
    }
}

TEST_F(StartUp, BothFitsAreLogged) {
    host.system_kind = System::android;
    host.display = {1280, 800};
    host.window = {640, 640};
    start();
    std::erase_if(host.log_lines, [](const std::string& line) { return line.starts_with("Adverts: "); });
    // The seventh and eighth entries of each fit are half of what the 1920 by 1080 layout exceeds
    // the view by: (1920 - 1280) / 2 = 320 and (1080 - 800) / 2 = 140, then 0 and (1080 - 1200) /
    // 2 = -60.
    EXPECT_THAT(host.log_lines, ElementsAre("other", "landscape", "1.60", "aspect2", "1280", "800", "320", "140",
                                            "1280", "800", "1280", "800", "other", "landscape", "1.60", "aspect2",
                                            "1920", "1200", "0", "-60", "1920", "1200", "1920", "1200"));
}

TEST_F(StartUp, TheFitSetsTheScreenModeAndWaitsForTheWindow) {
    start();
    EXPECT_TRUE(host.full_screen());

    global.screenchange = 1;
    // A window without a size holds the start back; five frames after it gets one, the title is
    // open.
    host.window = Vec2{};
    EXPECT_EQ(start(), -1);
    EXPECT_FALSE(host.full_screen());
    host.window = {1000, 500};
    run(5);
    EXPECT_EQ(game.room(), rm_title);
    EXPECT_EQ(game.camera.port, (Vec2{2160, 1080}));
    EXPECT_EQ(count(kind::adverts), 1);
}

TEST_F(StartUp, AVideoThatFailsUnlocksNothingAndIsLoadedAgain) {
    StandInAds& ads = host.ads();
    ads.loads_fail = true;
    open_units_page();
    // Loading works again from here, but the video is not ready yet, so the first tap only brings
    // up the dialog.
    ads.loads_fail = false;
    tap(spot::advert);
    EXPECT_THAT(host.dialogs, ElementsAre("Ad Still loading, try again soon"));
    EXPECT_TRUE(ads.loaded(AdFormat::banner)) << "the banner is retried unasked";

    ads.shows_fail = true;
    tap(spot::advert);
    run(300);
    EXPECT_FALSE(global.allow);

    ads.shows_fail = false;
    tap(spot::advert);
    run(300);
    EXPECT_TRUE(global.allow);
    EXPECT_TRUE(ads.loaded(AdFormat::rewarded_video));
}

TEST_F(StartUp, ARewardThatArrivesOnTheTitleIsLost) {
    open_units_page();
    tap(spot::advert);
    // The reward event still reaches the log, but on the title it neither unlocks anything nor
    // opens a dialog.
    enter(rm_title);
    run(300);
    EXPECT_THAT(host.log_lines, Contains(HasSubstr("rewarded_video_reward")));
    EXPECT_FALSE(global.allow);
    EXPECT_TRUE(host.dialogs.empty());
}

TEST(Adverts, TestModeRegistersTheDeviceAndUsesOtherUnits) {
    const auto banner_unit = [](bool testing) {
        StandInAds ads;
        set_up_adverts(ads, testing);
        EXPECT_EQ(ads.test_device(), testing);
        ads.create_banner();
        // Takes the newest event, which the banner just created must have caused.
        return ads.poll(0).back().unit_id;
    };
    EXPECT_NE(banner_unit(true), banner_unit(false));
}

}  // namespace
}  // namespace qx
