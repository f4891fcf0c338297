/*
 * Feeds scripted mouse, touch, key and text events to one Input and checks what it reports. Events
 * go in between frames; `frame()` then begins a frame and hands back its gestures, and the button,
 * pointer and key queries that follow describe that same frame. Several events may be waiting when
 * a frame begins, so many tests run more frames than they seem to need.
 */
#include "runtime/input/input.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using enum Gesture;
using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public testing::Test {
protected:
    /// Runs a frame and returns its gestures.
    std::vector<Gesture> frame(double seconds = 1.0 / 60) {
        input.begin_frame(seconds);
        return {input.gestures().begin(), input.gestures().end()};
    }

    // Two frames, since the press shows in the first and the tap comes with the release in the
    // second; a following touch then starts with nothing waiting.
    void tap_by_touch(Vec2 at) {
        input.touch_down(0, at);
        input.touch_up(0);
        frame();
        frame();
    }

    Input input;
};

TEST_F(InputTest, TwoClicksWithinOneFrameTakeFourAndEachKeepsItsPlace) {
    for (const Vec2 at : {Vec2{10, 10}, Vec2{500, 10}}) {
        input.move_pointer(at);
        input.press();
        input.release();
    }
    // Both clicks were queued before any frame, so they take four: press and release at 10, then
    // press and release at 500.
    for (const Vec2 at : {Vec2{10, 10}, Vec2{500, 10}}) {
        EXPECT_THAT(frame(), IsEmpty());
        EXPECT_TRUE(input.pressed() && input.held() && !input.released());
        EXPECT_EQ(input.pointer(), at);
        EXPECT_THAT(frame(), ElementsAre(tap));
        EXPECT_TRUE(!input.pressed() && !input.held() && input.released());
        EXPECT_FALSE(input.pressed(MouseButton::right));
        EXPECT_EQ(input.pointer(), at);
    }
}

TEST_F(InputTest, TwelveScreenPixelsTurnATapIntoADrag) {
    input.set_screen_scale(0.5);
    input.touch_down(0, {100, 100});
    frame();
    input.touch_move(0, {123, 100});
    EXPECT_THAT(frame(), IsEmpty());
    // At a scale of 0.5, 24 units are 12 screen pixels and start the drag; the 23 before were 11.5
    // and did not.
    input.touch_move(0, {124, 100});
    EXPECT_THAT(frame(), ElementsAre(drag_start, dragging));
    EXPECT_THAT(frame(), ElementsAre(dragging));
    // Back within 1 unit of the start, yet it ends as a drag: once begun, a drag never turns back
    // into a tap.
    input.touch_move(0, {101, 100});
    input.touch_up(0);
    EXPECT_THAT(frame(), ElementsAre(drag_end));
    EXPECT_TRUE(input.released());
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_EQ(input.pointer(), (Vec2{101, 100}));
}

TEST_F(InputTest, OnlyAQuickSecondTouchNearTheFirstIsARightPress) {
    struct Case {
        double pause;
        Vec2 second;
        bool right;
    };
    for (const auto& [pause, second, right] :
         {Case{0.2, {110, 100}, true}, Case{0.4, {110, 100}, false}, Case{0.2, {300, 100}, false}}) {
        // Without a fresh Input, the touches of the case before could pair with this one's first
        // tap.
        input = {};
        tap_by_touch({100, 100});
        input.touch_down(0, second);
        input.touch_up(0);
        // The pause is the length of the frame that takes in the second touch, so it counts as
        // time since the first tap.
        frame(pause);
        EXPECT_EQ(input.pressed(MouseButton::right), right);
        EXPECT_EQ(input.pressed(), !right);
        EXPECT_EQ(frame().empty(), right);
        EXPECT_FALSE(input.held() || input.held(MouseButton::right));
    }
}

TEST_F(InputTest, ATouchThatFollowsATapCanStillDrag) {
    tap_by_touch({100, 100});
    input.touch_down(0, {100, 100});
    frame();
    input.touch_move(0, {200, 100});
    EXPECT_THAT(frame(), ElementsAre(drag_start, dragging));
    input.touch_up(0);
    EXPECT_THAT(frame(), ElementsAre(drag_end));
    EXPECT_TRUE(input.released());
}

TEST_F(InputTest, TwoFingersPinchAndNeitherTapNorDrag) {
    input.touch_down(0, {100, 100});
    input.touch_down(1, {300, 100});
    frame();
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_TRUE(input.touch(0).down && input.touch(1).down);
    // The gap between the fingers shrinks from 200 to 150, then grows to 250 with the next move.
    input.touch_move(0, {150, 100});
    EXPECT_THAT(frame(), ElementsAre(pinch_in));
    input.touch_move(1, {400, 100});
    EXPECT_THAT(frame(), ElementsAre(pinch_out));
    EXPECT_THAT(frame(), IsEmpty());
    input.touch_up(1);
    input.touch_up(0);
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_FALSE(input.touch(0).down || input.touch(1).down);
}

TEST_F(InputTest, NoQuickKeyStrokeIsLost) {
    for (int stroke = 0; stroke < 2; ++stroke) {
        input.key_down(Key::space);
        input.key_up(Key::space);
    }
    // Both strokes ended before the first frame, yet each gets a frame in which the key counts as
    // pressed and held.
    for (const bool pressed : {true, true, false}) {
        frame();
        EXPECT_EQ(input.keys_pressed().size(), pressed ? 1 : 0);
        EXPECT_EQ(input.key_held(Key::space), pressed);
    }
}

TEST_F(InputTest, BackspaceTakesBackAWholeCharacter) {
    // The first backspace has nothing to delete and does nothing; the second must remove both
    // bytes of the UTF-8 character before it, or a stray \xC3 would stay.
    input.type("\bZo\xC3\xAB\be");
    EXPECT_EQ(input.typed_text(), "Zoe");
}

}  // namespace
}  // namespace qx
