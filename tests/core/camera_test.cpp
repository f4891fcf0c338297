/*
 * Checks how the camera zooms, pans and follows Frank in Free Play and Roduza. Input goes in
 * through the wheel, pinches, keys and drags, a frame runs, and then zoom_level or the camera
 * itself is read. The zoom level is a target towards which the view's size moves over several
 * frames, so tests of size let it settle while tests of the level need not.
 */
#include "app/catalogue.h"
#include "core/core_scene.h"

namespace qx {
namespace {

struct View : testing::Test, CoreScene {
    void wheel(int notches, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            game.input.turn_wheel(notches);
            run();
        }
    }
    void pinch(Gesture in_or_out) {
        game.input.pinch(in_or_out);
        run();
    }
    /// How far a drag to the left moves the camera.
    double drag_distance() {
        // The steady camera starts at the room's corner, so its x afterwards is the distance
        // moved. It also resets the zoom to 1.
        steady_camera();
        drag({1000, 500}, {600, 500}, 20);
        return game.camera.position.x;
    }
};

TEST_F(View, TheWheelZoomsAboutTheCentreWithinLimits) {
    const Vec2 centre = game.camera.view().centre();
    run();
    // At zoom 0.2 the view is to be 384 wide. A frame covers a fifth of the way from 1920, which
    // gives 1612.8.
    EXPECT_DOUBLE_EQ(game.camera.size.x, 1920 - (1920 - 384) * 0.2);
    // Each notch adds 0.05, so 16 lead from 0.2 to 1, and ten more stop at the limit of 1.3.
    for (int notch = 0; notch < 16; ++notch) wheel(1);
    EXPECT_EQ(global.zoom_level, 1);
    wheel(1, 10);
    EXPECT_EQ(global.zoom_level, 1.3);
    wheel(-1, 30);
    run(100);
    // The lower limit is 0.05, and 1920 * 0.05 = 96.
    EXPECT_NEAR(game.camera.size.x, 96, 0.01);
    EXPECT_NEAR(distance(game.camera.view().centre(), centre), 0, 0.01);

    open_roduza(rm_camp);
    wheel(1, 20);
    EXPECT_EQ(global.zoom_level, 1);
}

TEST_F(View, AFrameOfTheWheelIsOneStepHoweverManyNotchesItBrings) {
    struct Case {
        std::vector<int> turns;
        double zoom;
    };
    // Only the direction of a turn counts, not its size: 3 notches make one step of 0.05, and 2
    // with -1 cancel out although their sum is 1.
    for (const Case& each : {Case{{3}, 0.55}, {{-3}, 0.45}, {{1, 1}, 0.55}, {{2, -1}, 0.5}}) {
        global.zoom_level = 0.5;
        for (const int notches : each.turns) game.input.turn_wheel(notches);
        run();
        EXPECT_DOUBLE_EQ(global.zoom_level, each.zoom) << testing::PrintToString(each.turns);
    }
}

TEST_F(View, APinchIsFineCloseInAndCoarseFarOutAndOnlyForAndroid) {
    // On a system other than Android the level stays at its initial 0.2.
    pinch(Gesture::pinch_in);
    EXPECT_EQ(global.zoom_level, 0.2);

    host.system_kind = System::android;
    // Below 1 a pinch changes the level by 0.01, from 1 upwards by 0.05: 0.99 goes up to 1, and
    // back from there to 0.95.
    global.zoom_level = 0.99;
    pinch(Gesture::pinch_in);
    EXPECT_EQ(global.zoom_level, 1);
    pinch(Gesture::pinch_out);
    EXPECT_EQ(global.zoom_level, 0.95);

    game.input.pinch(Gesture::pinch_out);
    pinch(Gesture::pinch_out);
    EXPECT_EQ(global.zoom_level, 0.93) << "every pinch of a frame counts";
}

TEST_F(View, TheBuildOffsetFollowsTheZoom) {
    // The untouched view has -5 at zoom 0.2, whereas coming back to 0.2 from another level gives
    // -10, so this check has to come first.
    run(60);
    EXPECT_EQ(global.zoombuild, -5);
    for (const auto& [zoom, offset] :
         {std::pair{0.05, -10}, {0.2, -10}, {0.25, -20}, {0.3, -20}, {0.7, -60}, {1, -90}, {1.05, -100}, {1.3, -100}}) {
        global.zoom_level = zoom;
        run(60);
        EXPECT_EQ(global.zoombuild, offset) << zoom;
    }
}

TEST_F(View, KeysPanUnlessANameIsBeingTyped) {
    steady_camera();
    // W and S cancel each other, and D moves the view 10 a frame.
    for (const Key held : {Key::w, Key::s, Key::d}) game.input.key_down(held);
    run(3);
    EXPECT_EQ(game.camera.position, (Vec2{30, 0}));
    global.keyboard = true;
    run(3);
    EXPECT_EQ(game.camera.position, (Vec2{30, 0}));
}

TEST_F(View, ADragPansUnlessItHasAnotherUse) {
    EXPECT_GT(drag_distance(), 250);
    for (bool* mode : {&global.horde, &global.barricadeselected, &global.remove, &global.select_units}) {
        *mode = true;
        EXPECT_EQ(drag_distance(), 0);
        *mode = false;
    }
    global.spawn = 1000;
    EXPECT_EQ(drag_distance(), 0);
}

TEST_F(View, ADragNeverOvershootsAtALowFrameRate) {
    // At 4 frames a second one step covers much time, yet the view may not pass the 400 the
    // pointer travelled.
    set_fps(4);
    EXPECT_THAT(drag_distance(), testing::AllOf(testing::Gt(350), testing::Le(400)));
}

TEST_F(View, ADragFarBesideTheRoomBringsTheCameraBack) {
    steady_camera();
    game.camera.position = {-5000, 700};
    drag({1000, 500}, {1020, 500}, 1);
    EXPECT_EQ(game.camera.position, Vec2{});
}

TEST_F(View, InRoduzaItPansOnlyWhileItIsFreeOfFrank) {
    open_roduza(rm_camp16);
    EXPECT_EQ(drag_distance(), 0);

    open_roduza(rm_camp16);
    const auto& frank = create<HumanRecord>(kind::frank);
    // The view holds on to Frank for 63 frames before following him, and even then a drag does not
    // pan.
    EXPECT_EQ(run_until([&] { return !frank.stopfollowingcamera; }, 100), 63);
    EXPECT_TRUE(frank.selected);
    EXPECT_EQ(drag_distance(), 0);

    global.showgui = hud_page::units;
    tap(spot::lock_on_hero);
    run(3);
    // Freeing the view sets the zoom to 0.3; drag_distance() then goes back to 1 for its own
    // measurement.
    EXPECT_EQ(global.zoom_level, 0.3);
    EXPECT_GT(drag_distance(), 250);
}

TEST(RoduzaView, FollowsFrankAsHeWalksUntilItIsFreedOfHim) {
    // Frank has to walk, so the full catalogue is used in place of the props of the other tests.
    CoreScene scene(catalogue());
    scene.open_roduza(rm_camptown);
    const Instance& frank = scene.create(kind::frank, {2000, 2000});
    const auto gap = [&] { return distance(scene.game.camera.view().centre(), frank.position()); };
    scene.run(200);
    EXPECT_LT(gap(), 10);

    scene.tap_room({2100, 2000});
    // A would pan the view left, against Frank's walk to the right, so a small gap shows that the
    // key has no effect.
    scene.game.input.key_down(Key::a);
    scene.run(120);
    EXPECT_GT(frank.position().x, 2030);
    EXPECT_LT(gap(), 20);

    scene.global.showgui = hud_page::units;
    scene.tap(spot::lock_on_hero);
    scene.run(20);
    EXPECT_GT(gap(), 100);
}

TEST_F(View, ARoduzaMapMayHoldItOnAPointForHalfASecond) {
    open_roduza(rm_camp16);
    create(kind::thrivecameraadjustnew, {700, 900});
    run(30);
    // The marker removes itself once its 30 frames are over.
    EXPECT_EQ(count(kind::thrivecameraadjustnew), 0);
    EXPECT_NEAR(distance(game.camera.view().centre(), {700, 900}), 0, 0.01);
}

}  // namespace
}  // namespace qx
