/*
 * Collects input as it arrives and publishes it once a frame, as button and key states, typed text
 * and gestures. Device calls append to queues; begin_frame() replays them in order, but stops at
 * an event that would hide a change already made in that frame and leaves the rest for the next.
 * Pointer events also drive one stroke, which starts as a tap and may become a drag or a pinch.
 * Typed text bypasses the queues and is edited at once.
 */
#include "runtime/input/input.h"

#include <utility>

namespace qx {
namespace {

// Distances are in screen pixels.
constexpr double tap_reach = 12;
constexpr double double_tap_reach = 48;
constexpr double pinch_step = 4;
constexpr double double_tap_seconds = 0.3;
constexpr std::size_t most_typed_bytes = 1024;

// In UTF-8 the bytes after a character's first have 10 as their top bits.
bool continues_character(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// A repeated down or up changes nothing, so a key that repeats while held is pressed just once.
void Input::Switch::set(bool down) {
    if (down == held) return;
    held = down;
    (down ? pressed : released) = true;
}

void Input::move_pointer(Vec2 to) {
    pointer_events_.push_back({PointerEvent::Type::move, to});
}

void Input::press(MouseButton button) {
    pointer_events_.push_back({.type = PointerEvent::Type::press, .button = button});
}

void Input::release(MouseButton button) {
    pointer_events_.push_back({.type = PointerEvent::Type::release, .button = button});
}

// Slot 0 is the finger that moves the pointer; any other slot counts as the second finger.
void Input::touch_down(int slot, Vec2 at) {
    pointer_events_.push_back({slot == 0 ? PointerEvent::Type::touch_down : PointerEvent::Type::second_down, at});
}

void Input::touch_move(int slot, Vec2 to) {
    pointer_events_.push_back({slot == 0 ? PointerEvent::Type::move : PointerEvent::Type::second_move, to});
}

void Input::touch_up(int slot) {
    pointer_events_.push_back({slot == 0 ? PointerEvent::Type::touch_up : PointerEvent::Type::second_up});
}

void Input::turn_wheel(int notches) {
    if (notches > 0) queued_wheel_.down = true;
    if (notches < 0) queued_wheel_.up = true;
}

void Input::pinch(Gesture in_or_out) {
    queued_pinches_.push_back(in_or_out);
}

void Input::key_down(Key key) {
    key_events_.push_back({key, true});
}

void Input::key_up(Key key) {
    key_events_.push_back({key, false});
}

void Input::type(std::string_view text) {
    for (const char byte : text) {
        // A backspace takes a whole character: for a two-byte one, the loop drops the continuation
        // byte and the next line the leading byte.
        if (byte == '\b') {
            while (!typed_text_.empty() && continues_character(typed_text_.back())) typed_text_.pop_back();
            if (!typed_text_.empty()) typed_text_.pop_back();
        } else {
            typed_text_ += byte;
        }
    }
    // Panning with the keys types too, for hours, and nobody clears it: the oldest goes.
    while (typed_text_.size() > most_typed_bytes || (!typed_text_.empty() && continues_character(typed_text_[0]))) {
        // Cutting can leave half a character in front, so it goes on to the next leading byte:
        // 1025 bytes that start with a two-byte character shrink to 1023.
        typed_text_.erase(0, 1);
    }
}

void Input::begin_frame(double seconds) {
    seconds_since_touch_tap_ += seconds;
    wheel_ = std::exchange(queued_wheel_, {});
    // This replaces the last frame's gestures, so it must come before publish_pointer(), which
    // adds to them.
    gestures_.assign(queued_pinches_.begin(), queued_pinches_.end());
    queued_pinches_.clear();
    publish_keys();
    publish_pointer();
}

void Input::publish_keys() {
    for (Switch& key : keys_) key = {.held = key.held};
    keys_pressed_.clear();
    auto event = key_events_.begin();
    // A key's down and up that arrive together take two frames: the up finds the key just pressed
    // and stays queued, with everything after it.
    for (; event != key_events_.end() && !key_pressed(event->key); ++event) {
        state(event->key).set(event->down);
        if (key_pressed(event->key)) keys_pressed_.push_back(event->key);
    }
    key_events_.erase(key_events_.begin(), event);
}

void Input::publish_pointer() {
    for (Switch& button : buttons_) button = {.held = button.held};
    auto event = pointer_events_.begin();
    for (; event != pointer_events_.end() && !must_wait(*event); ++event) apply(*event);
    pointer_events_.erase(pointer_events_.begin(), event);

    if (stroke_ == Stroke::drag) gestures_.push_back(Gesture::dragging);
    if (touching_ && second_touch_.down) measure_pinch();
}

// A move or touch waits for both buttons, so that the pointer stays where a click happened for the
// frame that reports it.
bool Input::must_wait(const PointerEvent& event) const {
    using enum PointerEvent::Type;
    if (event.type == press || event.type == release) return state(event.button).changed();
    return state(MouseButton::left).changed() || state(MouseButton::right).changed();
}

void Input::apply(const PointerEvent& event) {
    switch (event.type) {
        using enum PointerEvent::Type;
        case move: return follow(event.at);
        case press:
            if (event.button == MouseButton::left && !held()) begin_stroke(Stroke::tap);
            return state(event.button).set(true);
        case release:
            if (event.button == MouseButton::left) end_stroke();
            return state(event.button).set(false);
        case touch_down: return begin_touch(event.at);
        case touch_up: return end_touch();
        case second_down: return begin_pinch(event.at);
        // Only the position is kept here; publish_pointer() measures the span once, after the
        // frame's events.
        case second_move: second_touch_.position = event.at; return;
        case second_up: second_touch_.down = false; return;
    }
}

void Input::follow(Vec2 to) {
    pointer_ = to;
    if (stroke_ != Stroke::tap && stroke_ != Stroke::second_tap) return;
    // Measured from the start of the stroke, not from the last move: 11 pixels away is still a
    // tap, 12 is a drag.
    if (screen_distance(stroke_start_, to) < tap_reach) return;
    if (stroke_ == Stroke::second_tap) {
        // What began as a double tap goes on as any other drag.
        state(MouseButton::right).set(false);
        state(MouseButton::left).set(true);
    }
    stroke_ = Stroke::drag;
    gestures_.push_back(Gesture::drag_start);
}

void Input::begin_stroke(Stroke stroke) {
    stroke_ = stroke;
    stroke_start_ = pointer_;
}

// A second tap or a pinch ends without a gesture; the second tap shows as a right click instead.
void Input::end_stroke() {
    if (stroke_ == Stroke::tap) gestures_.push_back(Gesture::tap);
    if (stroke_ == Stroke::drag) gestures_.push_back(Gesture::drag_end);
    stroke_ = Stroke::none;
}

void Input::begin_touch(Vec2 at) {
    const bool again =
        seconds_since_touch_tap_ <= double_tap_seconds && screen_distance(pointer_, at) <= double_tap_reach;
    // The time and place of the last tap are compared before they are overwritten here. Infinity
    // keeps a third tap from pairing with the second.
    seconds_since_touch_tap_ = infinity;
    pointer_ = at;
    touching_ = true;
    // With the second finger already down this is a pinch from the start, and no button goes down.
    if (second_touch_.down) return begin_pinch(second_touch_.position);
    begin_stroke(again ? Stroke::second_tap : Stroke::tap);
    state(again ? MouseButton::right : MouseButton::left).set(true);
}

void Input::end_touch() {
    // Only a tap by touch can begin a double tap.
    if (stroke_ == Stroke::tap) seconds_since_touch_tap_ = 0;
    end_stroke();
    touching_ = false;
    // The touch may hold left, right or neither; set() ignores a button that is already up.
    for (Switch& button : buttons_) button.set(false);
}

void Input::begin_pinch(Vec2 at) {
    second_touch_ = {true, at};
    // Without a first finger the position is only remembered, and begin_touch() starts the pinch
    // later.
    if (!touching_) return;
    if (stroke_ == Stroke::drag) end_stroke();
    // A tap that turns into a pinch is dropped, so lifting the fingers neither taps nor starts a
    // double tap.
    stroke_ = Stroke::pinch;
    pinch_span_ = screen_distance(pointer_, at);
}

void Input::measure_pinch() {
    const double span = screen_distance(pointer_, second_touch_.position);
    // The old span stays until a step is reported, so slow pinches add up: from 100, 103 gives
    // nothing and 104 gives pinch_out.
    if (std::abs(span - pinch_span_) < pinch_step) return;
    gestures_.push_back(span < pinch_span_ ? Gesture::pinch_in : Gesture::pinch_out);
    pinch_span_ = span;
}

}  // namespace qx
