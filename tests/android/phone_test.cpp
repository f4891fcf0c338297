/*
 * Plays through the Android behaviour with simulated touches, keys and app events, and checks the
 * outcome: texts drawn, pieces placed, camera, links and saved files. The tests on the map call
 * open_arena first, which fixes zoom and camera, so that a point on the screen stands for a known
 * place.
 */
#include "android/phone.h"

#include "build_settings.h"

namespace qx {
namespace {

constexpr Vec2 middle{900, 450};

TEST_F(Phone, TheTitleOffersThePcVersionInPlaceOfTheSettings) {
    EXPECT_TRUE(shows("PC Version"));
    EXPECT_FALSE(shows("Settings"));
    tap(place_of(kind::titleSettingsbutton));
    tap(place_of(kind::newsbutton));
    EXPECT_EQ(game.room(), rm_title);
    EXPECT_THAT(shell.links, testing::ElementsAre(settings::store_link));
}

TEST_F(Phone, AFingerPicksFromThePaletteAndPlacesWhereItTaps) {
    open_arena();
    for (const Kind button : {kind::bringupGUI, kind::unitscategory, kind::zombiescategory, kind::zombiespawnbutton}) {
        press(button);
    }
    EXPECT_EQ(game.world.count(kind::zombie), 0);
    // Its first touch takes the pointer off the button, which lets placing resume.
    finger(SDL_FINGERDOWN, 0, middle);
    run(12);
    finger(SDL_FINGERUP, 0, middle);
    ASSERT_EQ(game.world.count(kind::zombie), 1);
    EXPECT_LT(distance(place_of(kind::zombie), middle), 10);
}

TEST_F(Phone, TwoFingersZoomAndAThirdChangesNothing) {
    open_arena();
    finger(SDL_FINGERDOWN, 41, middle);
    finger(SDL_FINGERDOWN, 7, middle + Vec2{400, 0});
    finger(SDL_FINGERDOWN, 8, middle + Vec2{0, 200});
    finger(SDL_FINGERMOTION, 8, middle + Vec2{0, 20});
    EXPECT_DOUBLE_EQ(global.zoom_level, 0.5);

    // The fingers close from 400 pixels to 300 and 200, which adds 0.02, and then part from 200 to
    // 400, which takes off 0.01. The direction of a motion decides the step, not its length.
    for (const double span : {300, 200}) finger(SDL_FINGERMOTION, 7, middle + Vec2{span, 0});
    EXPECT_DOUBLE_EQ(global.zoom_level, 0.52);
    finger(SDL_FINGERMOTION, 41, middle - Vec2{200, 0});
    EXPECT_DOUBLE_EQ(global.zoom_level, 0.51);
}

TEST_F(Phone, OneFingerDragsTheMapAlong) {
    open_arena();
    const Vec2 before = game.camera.position;
    finger(SDL_FINGERDOWN, 3, middle);
    for (const double way : {50, 400}) finger(SDL_FINGERMOTION, 3, middle + Vec2{way, 0});
    run(60);
    // The map follows the finger to the right, so the camera goes left and its x falls.
    EXPECT_LT(game.camera.position.x, before.x - 100);
    EXPECT_NEAR(game.camera.position.y, before.y, 1);
}

TEST_F(Phone, ADoubleTapChoosesAPieceAndTwoSlowTapsDoNot) {
    open_arena();
    create(kind::sandbags, middle);
    for (int taps = 0; taps < 2; ++taps) {
        tap(middle);
        run(30);
    }
    EXPECT_FALSE(shows("Double Tap to Drag"));

    tap(middle);
    tap(middle);
    run(30);
    EXPECT_TRUE(shows("Double Tap to Drag"));
}

TEST_F(Phone, TheOnScreenKeyboardNamesAUnitAndOnlyThenDoesBackAskToLeave) {
    open_arena();
    press(kind::bringupGUI);
    create(kind::cop, middle).selected = 1;
    // Turned off first, so that the press on the keyboard button must be what makes text input
    // active.
    SDL_StopTextInput();
    press(kind::keyboard);
    EXPECT_TRUE(SDL_IsTextInputActive());

    // The last letter takes two bytes in UTF-8, so a backspace that removed one byte would leave a
    // broken character.
    type("Zoëé");
    key(SDLK_BACKSPACE);
    run(120);
    EXPECT_TRUE(shows("Zoë"));
    EXPECT_FALSE(global.areyousure);

    key(SDLK_RETURN);
    EXPECT_FALSE(SDL_IsTextInputActive());
    key(SDLK_AC_BACK);
    EXPECT_TRUE(global.areyousure);
}

// The system stops the program at its next request for events, and may never let it go on.
TEST_F(Phone, TheCampIsSavedInTheOneFrameBeforeTheAppSleeps) {
    global.thrive = true;
    game.enter(rm_camp);
    run(200);
    global.credits += 25;
    const MemoryFiles::Contents before = shell.storage.contents;
    run();
    ASSERT_EQ(shell.storage.contents, before);

    // All three are queued at once, yet the next frame must end paused and the one after it awake,
    // so the return to the foreground has to wait in the queue for a frame.
    for (const Uint32 type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND}) {
        send({.type = type});
    }
    run();
    EXPECT_TRUE(shell.app_paused());
    EXPECT_NE(shell.storage.contents["S5.json"], before.at("S5.json"));
    run();
    EXPECT_FALSE(shell.app_paused());
}

}  // namespace
}  // namespace qx
