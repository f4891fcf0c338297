#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/input/keys.h"

namespace qx {

/// Turns raw events into one steady state a frame. An event that would undo another of the same frame, or move the
/// pointer off a press, waits for the next. The first finger acts as the left button; positions are in GUI pixels.
class Input {
public:
    static constexpr int touch_slots = 2;

    struct Touch {
        bool down = false;
        Vec2 position{};
    };
    /// Which ways the wheel turned in a frame, however many notches each way.
    struct Wheel {
        bool down = false;  ///< towards the player, which zooms out
        bool up = false;
    };

    // What the platform or a test feeds in.
    void move_pointer(Vec2 to);
    void press(MouseButton button = MouseButton::left);
    void release(MouseButton button = MouseButton::left);
    void touch_down(int slot, Vec2 at);
    void touch_move(int slot, Vec2 to);
    void touch_up(int slot);
    /// Positive notches turn it down, towards the player.
    void turn_wheel(int notches);
    /// For a pinch that was recognised elsewhere; two touches make their own.
    void pinch(Gesture in_or_out);
    void key_down(Key key);
    void key_up(Key key);
    /// UTF-8. A backspace character takes the last one back.
    void type(std::string_view text);
    /// How far a touch may stray and still be a tap is measured on the screen.
    void set_screen_scale(double screen_pixels_per_gui_pixel) { screen_scale_ = screen_pixels_per_gui_pixel; }

    /// Publishes the state of the next frame, which comes `seconds` after the last.
    void begin_frame(double seconds = 1.0 / 60);

    // This frame's state.
    Vec2 pointer() const { return pointer_; }
    bool pressed(MouseButton button = MouseButton::left) const { return state(button).pressed; }
    bool released(MouseButton button = MouseButton::left) const { return state(button).released; }
    bool held(MouseButton button = MouseButton::left) const { return state(button).held; }
    Wheel wheel() const { return wheel_; }
    /// The mouse's left button counts as a touch in slot 0.
    Touch touch(int slot) const { return slot == 0 ? Touch{held() || touching_, pointer_} : second_touch_; }
    bool key_pressed(Key key) const { return state(key).pressed; }
    bool key_held(Key key) const { return state(key).held; }
    std::span<const Key> keys_pressed() const { return keys_pressed_; }
    /// A tap comes in the frame of its release, and is to be delivered before it.
    std::span<const Gesture> gestures() const { return gestures_; }
    /// All that was typed since it was last cleared.
    const std::string& typed_text() const { return typed_text_; }
    void clear_typed_text() { typed_text_.clear(); }

private:
    struct Switch {
        bool held = false;
        bool pressed = false;
        bool released = false;

        bool changed() const { return pressed || released; }
        void set(bool down);
    };
    struct PointerEvent {
        enum class Type : std::uint8_t {
            move,
            press,
            release,
            touch_down,
            touch_up,
            second_down,
            second_move,
            second_up
        };
        Type type;
        Vec2 at{};
        MouseButton button = MouseButton::left;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    /// What the left button or first finger has done since it went down.
    enum class Stroke : std::uint8_t { none, tap, second_tap, drag, pinch };

    const Switch& state(MouseButton button) const { return buttons_[static_cast<std::size_t>(button)]; }
    const Switch& state(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
    Switch& state(MouseButton button) { return buttons_[static_cast<std::size_t>(button)]; }
    Switch& state(Key key) { return keys_[static_cast<std::size_t>(key)]; }

    void publish_keys();
    void publish_pointer();
    bool must_wait(const PointerEvent& event) const;
    void apply(const PointerEvent& event);
    void follow(Vec2 to);
    void begin_stroke(Stroke stroke);
    void end_stroke();
    void begin_touch(Vec2 at);
    void end_touch();
    void begin_pinch(Vec2 at);
    void measure_pinch();
    double screen_distance(Vec2 a, Vec2 b) const { return distance(a, b) * screen_scale_; }

    std::vector<PointerEvent> pointer_events_;
    std::vector<KeyEvent> key_events_;
    std::vector<Gesture> queued_pinches_;
    Wheel queued_wheel_{};
    double screen_scale_ = 1;

    Vec2 pointer_{};
    std::array<Switch, 2> buttons_{};
    std::array<Switch, 256> keys_{};
    std::vector<Key> keys_pressed_;
    std::vector<Gesture> gestures_;
    std::string typed_text_;
    Wheel wheel_{};
    bool touching_ = false;
    Touch second_touch_{};

    Stroke stroke_ = Stroke::none;
    Vec2 stroke_start_{};
    double seconds_since_touch_tap_ = infinity;
    double pinch_span_ = 0;
};

}  // namespace qx
