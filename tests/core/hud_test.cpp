/*
 * Drives the in-game HUD with taps, keys, drags and touches, then reads the shared global state,
 * the unit records, the audio and the drawn picture to see what each input did. Every test starts
 * from the Hud fixture, which opens the units page before the test body runs. Input only takes
 * effect as frames pass, so many checks follow a counted run of frames, and those counts are part
 * of the expected behaviour.
 */
#include <algorithm>

#include "core/core_scene.h"
#include "model/soundtrack.h"
#include "model/sprites.h"
#include "runtime/drawing/draw_list.h"

namespace qx {
namespace {

struct Hud : testing::Test, CoreScene {
    Hud() {
        steady_camera();
        global.showgui = hud_page::units;
    }

    // Stops at the first track found playing, so a false result means that no map track plays,
    // while a true one does not tell which.
    bool music_plays() const {
        return std::ranges::any_of(map_tracks, [this](SoundId track) { return game.audio.playing(track); });
    }
};

TEST_F(Hud, PagesSwitchAndClose) {
    // All three start at 1, so the sum of 0 after the tap shows that opening the build page reset
    // them.
    global.menucategory = global.showmenucategory = global.category = 1;
    global.remove = true;
    tap(spot::build);
    EXPECT_EQ(global.showgui, hud_page::build);
    EXPECT_EQ(global.menucategory + global.showmenucategory + global.category, 0);
    EXPECT_FALSE(global.remove);

    // The hud button leads from the build page back to the units page. Unit settings stay shut
    // while no unit exists, and the cop created next lets the same tap through.
    tap(spot::hud);
    tap(spot::unit_settings);
    EXPECT_EQ(global.showgui, hud_page::units) << "there is nobody to set";
    create(kind::cop);
    tap(spot::unit_settings);
    EXPECT_EQ(global.showgui, hud_page::unit_settings);

    Instance& piece = create(kind::sandbags);
    piece.selected = 1;
    global.spawner = true;
    // The first tap only steps back from the settings page and keeps the spawner. The second
    // closes the HUD, and that is what clears the spawner and the selection.
    tap(spot::hud);
    EXPECT_TRUE(global.spawner);
    tap(spot::hud);
    EXPECT_EQ(global.showgui, hud_page::closed);
    EXPECT_FALSE(global.spawner || piece.selected);
}

TEST_F(Hud, ButtonsKeepOrDropTheArmedCodeAndNeverLeaveTheUnitsHeld) {
    // Pairs each button with whether global.spawn must still be 14 after it is tapped.
    const std::pair<Vec2, bool> keeps_code[] = {
        {spot::hud, false},        {spot::build, false},         {spot::select, false},      {spot::remove, false},
        {spot::ai_control, false}, {spot::human_control, false}, {spot::custom_name, false}, {spot::close, false},
        {spot::pause, false},      {spot::patrol, true},         {spot::paint, true},        {spot::spawner, true},
        {spot::mute, true},
    };
    const auto& cop = create<HumanRecord>(kind::cop);
    const auto& car = create<VehicleRecord>(kind::copcar);
    for (const auto& [button, kept] : keeps_code) {
        SCOPED_TRACE(testing::Message() << button.x << ", " << button.y);
        // Page and code are set again for each button, since the one before may have changed
        // either.
        global.showgui = hud_page::units;
        global.spawn = 14;
        tap(button);
        EXPECT_EQ(global.spawn == 14, kept);
        // The flags are read ten frames after the pointer has gone back to the map, so a button
        // that left movement or placing switched off would show here.
        game.input.move_pointer(spot::map);
        run(10);
        EXPECT_TRUE(cop.allowmove && car.allowmove && global.Placeobject);
    }
}

TEST_F(Hud, TheHudAndThePaintBrushMoveTheTutorialOn) {
    // Two taps move the tutorial by a single step, from 8 to 9; at step 3 the hud button alone is
    // enough.
    global.tutorial = 8;
    tap(spot::paint);
    tap(spot::hud);
    EXPECT_EQ(global.tutorial, 9);
    global.tutorial = 3;
    tap(spot::hud);
    EXPECT_EQ(global.tutorial, 4);
}

TEST_F(Hud, PauseLandsFourFramesAfterTheKeyAndHoldsTheWalkers) {
    open_roduza(rm_camp);
    const Instance& cop = create(kind::cop);
    // This tap must do nothing in Roduza, so the four frames are counted from the key alone.
    tap(spot::pause);
    key(Key::space);
    EXPECT_EQ(run_until([&] { return global.pause; }, 10), 4) << "in Roduza only the key works";
    EXPECT_LT(cop.path_speed, 0.001);

    // The game is paused here, so one toggle ends unpaused with the cop walking at 0.4 again,
    // while two would leave it paused.
    key(Key::space);
    run();
    key(Key::space);
    run(20);
    EXPECT_FALSE(global.pause) << "two quick presses are one";
    EXPECT_EQ(cop.path_speed, 0.4);
}

TEST_F(Hud, APressBetweenPauseAndMuteReachesOnlyTheNearer) {
    tap(spot::pause + Vec2{30, 0});
    run(30);
    EXPECT_TRUE(global.pause);
    EXPECT_EQ(game.audio.master_gain(), 1);

    // Pause staying true shows that this press did not toggle it back, and the gain of 0 shows
    // that it reached mute.
    tap(spot::mute - Vec2{30, 0});
    run(30);
    EXPECT_TRUE(global.pause);
    EXPECT_EQ(game.audio.master_gain(), 0);
}

TEST_F(Hud, ABombIsSilencedOnceNoJetIsLeft) {
    create(kind::F35);
    // The loop is started by hand; it survives sixty frames beside a jet and has to stop within
    // sixty once the jets are destroyed.
    game.audio.loop(MDB);
    run(60);
    EXPECT_TRUE(game.audio.playing(MDB));
    game.world.destroy_all(kind::F35);
    run(60);
    EXPECT_FALSE(game.audio.playing(MDB));
}

TEST_F(Hud, LeavingAsksFirstAndStopsTheMusic) {
    // Tapping exit does not leave the map by itself: the room is still the arena after stay. The
    // same tap leads to the title once backspace has been pressed.
    tap(spot::exit);
    key(Key::escape);
    tap(spot::stay);
    EXPECT_EQ(game.room(), rm_arena);
    EXPECT_FALSE(says("Exit"));
    EXPECT_TRUE(music_plays());

    key(Key::backspace);
    tap(spot::exit);
    EXPECT_EQ(game.room(), rm_title);
    EXPECT_FALSE(music_plays());
}

TEST_F(Hud, WhileANameIsTypedKeysOnlyType) {
    // Text typed before the name field opens must not end up in the name.
    game.input.type("stale");
    tap(spot::custom_name);
    game.input.type("Pa t");
    tap(spot::custom_name);
    EXPECT_EQ(game.input.typed_text(), "Pa t");

    for (const Key each : {Key::p, Key::space, Key::backspace, Key::escape, Key::z}) key(each);
    // Ten frames are more than the four that a pause takes to land, so a space taken as a command
    // would be noticed.
    run(10);
    EXPECT_FALSE(global.dragging || global.pause || global.areyousure || global.cheatcode);

    key(Key::enter);
    EXPECT_FALSE(global.keyboard || host.keyboard_showing());
    // Enter gives the keys back to the game, so p, ignored a moment ago, now sets dragging.
    key(Key::p);
    EXPECT_EQ(global.dragging, 1);
}

TEST_F(Hud, SelectBuysOneBoxOfHumansAndTheJailer) {
    const Instance& inside = create(kind::cop, {702, 500});
    const Instance& jailer = create(kind::jailer, {600, 500});
    const Instance& car = create(kind::copcar, {600, 500});
    Instance& outside = create(kind::cop, {704, 500});
    tap(spot::select);
    outside.selected = global.showcode = true;
    // The box ends at x = 700 but still takes the cop at 702 and not the one at 704. It also
    // replaces the earlier selection, and the car is passed over although it stands where the
    // jailer does.
    drag({400, 400}, {700, 600}, 1);
    EXPECT_TRUE(inside.selected && jailer.selected);
    EXPECT_FALSE(outside.selected || car.selected || global.showcode || global.select_units);

    // The select mode ended with the first box, so a second drag around empty ground leaves the
    // selection alone. A right click clears it on Windows but not on Android.
    drag({1000, 300}, {1100, 400});
    host.system_kind = System::android;
    right_click_room(spot::map);
    EXPECT_TRUE(inside.selected);
    host.system_kind = System::windows;
    right_click_room(spot::map);
    EXPECT_FALSE(inside.selected || jailer.selected);
}

TEST_F(Hud, ControlGoesToAllHumansButOnlyToSelectedVehicles) {
    auto& cop = create<HumanRecord>(kind::cop);
    auto& chosen = create<VehicleRecord>(kind::copcar);
    const auto& parked = create<VehicleRecord>(kind::copcar);
    cop.selected = chosen.selected = 1;
    tap(spot::ai_control);
    EXPECT_TRUE(cop.AIcontrol && chosen.AIcontrol);
    EXPECT_FALSE(parked.AIcontrol);
    EXPECT_EQ(run_until([&] { return !cop.selected; }, 60), 28);

    // The cop lost its selection 28 frames after the first order, yet it still obeys this one:
    // humans need not be selected.
    tap(spot::human_control);
    EXPECT_FALSE(cop.AIcontrol || chosen.AIcontrol);
}

TEST_F(Hud, TheStickFollowsAThumbAsFarAsItsRimAndSpringsBack) {
    constexpr Vec2 centre{600, 500};
    // Reads how far the stick is drawn from its centre, and relies on it being the last thing in
    // the GUI list.
    const auto deflection = [&] { return std::get<SpriteDraw>(picture().gui.back()).x - centre.x; };
    create(kind::Analogue_Stick, centre);
    global.spawn = 14;
    game.input.touch_down(0, centre);
    // The thumb goes 900 to the right, far past the rim, and the drawing stops at half the
    // sprite's width.
    game.input.touch_move(0, centre + Vec2{900, 0});
    run(40);
    EXPECT_EQ(global.spawn, 0);
    EXPECT_NEAR(deflection(), spr_Analogue_Stick.size.x / 2, 0.01);
    game.input.touch_up(0);
    run(40);
    EXPECT_NEAR(deflection(), 0, 0.01);
}

TEST_F(Hud, AMoveMarkerGoesEvenAfterAStall) {
    // At 2 frames a second one frame covers thirty ordinary ones, more than the marker's 14, so it
    // must go in the first frame instead of stepping past its end.
    for (const auto& [rate, life] : {std::pair{60, 14}, {2, 1}}) {
        set_fps(rate);
        create(kind::movehere);
        EXPECT_EQ(run_until([&] { return count(kind::movehere) == 0; }, 20), life);
    }
}

}  // namespace
}  // namespace qx
