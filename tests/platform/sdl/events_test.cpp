/*
 * Passes hand-made SDL events through EventTranslator and reads what arrives in Input. The
 * overlays stand between the two and may swallow a press. Input takes over what was translated at
 * begin_frame, so the helpers call that after each event.
 */
#include "platform/sdl/events.h"

#include <gmock/gmock.h>

#include "model/fonts.h"

namespace qx::sdl {
namespace {

/// A port of 1920 x 1080 in a window of 1160 x 540: half the size, with bars of 100 at the sides.
class EventsTest : public testing::Test {
protected:
    EventsTest() { translator.set_screen({1920, 1080}, {1160, 540}); }

    void click(Uint32 type, int x, int y, Uint32 mouse = 0) {
        translator.translate({.button = {.type = type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
        input.begin_frame();
    }

    // SDL gives finger positions as fractions of the window, so 0.5 is pixel 580 across, which
    // becomes (580 - 100) * 2 = 960 in the port.
    void finger(Uint32 type, SDL_FingerID id, float x) {
        translator.translate({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = 0.5F}});
        input.begin_frame();
    }

    Input input;
    StandInAds ads;
    Overlays overlays{ads, Titlebuttons, GUImenu};
    // It is built on the members above, so it has to come last.
    EventTranslator translator{input, overlays};
};

TEST_F(EventsTest, ThePointerGoesThroughTheLetterbox) {
    click(SDL_MOUSEBUTTONDOWN, 150, 500);
    EXPECT_TRUE(input.pressed());
    // (150 - 100) * 2 is 100 and 500 * 2 is 1000.
    EXPECT_EQ(input.pointer(), (Vec2{100, 1000}));
}

TEST_F(EventsTest, NothingOfAClickOnADialogReachesTheGame) {
    overlays.show_message("Hello");
    click(SDL_MOUSEBUTTONDOWN, 580, 270);
    EXPECT_FALSE(input.pressed());
    // The release must vanish too, or the game would see one without a press.
    click(SDL_MOUSEBUTTONUP, 580, 270);
    EXPECT_FALSE(input.released());
    EXPECT_TRUE(input.gestures().empty());
}

TEST_F(EventsTest, TwoFingersGetSlotsAndAThirdAndTheirMouseEchoDoNot) {
    // SDL also reports touches as a mouse with this id, which would count each touch twice.
    click(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID);
    EXPECT_FALSE(input.pressed());
    finger(SDL_FINGERDOWN, 70, 0.5F);
    EXPECT_EQ(input.pointer(), (Vec2{960, 540}));
    finger(SDL_FINGERDOWN, 5, 0.6F);
    finger(SDL_FINGERDOWN, 9, 0.1F);
    finger(SDL_FINGERUP, 9, 0.2F);
    // The distance between the two fingers grows from 0.1 to 0.3 of the width. Finger 9 has no
    // slot and does not disturb this.
    finger(SDL_FINGERMOTION, 5, 0.8F);
    EXPECT_THAT(std::vector(input.gestures().begin(), input.gestures().end()),
                testing::ElementsAre(Gesture::pinch_out));
    finger(SDL_FINGERUP, 70, 0.5F);
    // The remaining finger keeps slot 1 and does not move up into the free one.
    EXPECT_TRUE(!input.touch(0).down && input.touch(1).down);
}

TEST_F(EventsTest, TheWheelTurnedTowardsThePlayerCountsUp) {
    translator.translate({.wheel = {.type = SDL_MOUSEWHEEL, .y = -1}});
    input.begin_frame();
    EXPECT_TRUE(input.wheel().down && !input.wheel().up);
}

}  // namespace
}  // namespace qx::sdl
