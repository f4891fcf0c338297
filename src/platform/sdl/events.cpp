/*
 * Turns SDL's events into pointer, button, touch, wheel, key and text input for the game, with
 * positions in GUI coordinates. set_screen has to come first, as mouse and finger positions both
 * pass through the letterbox it stores. New presses are offered to the overlays and reach the
 * input only if not taken there, while button and key releases go to the input regardless. A
 * finger keeps one slot from touch to lift.
 */
#include "platform/sdl/events.h"

namespace qx::sdl {

Key to_key(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::left;
        case SDLK_RIGHT: return Key::right;
        case SDLK_UP: return Key::up;
        case SDLK_DOWN: return Key::down;
        case SDLK_KP_ENTER: return Key::enter;
        case SDLK_AC_BACK: return Key::backspace;
        // Keycodes from backspace to z are character codes and are cast as they are, so Key has to
        // use the same numbers. Arrows lie far above that range and need their own cases.
        default: return code >= SDLK_BACKSPACE && code <= SDLK_z ? static_cast<Key>(code) : Key::none;
    }
}

void EventTranslator::set_screen(Vec2 port, Vec2 window) {
    // A window without area gives nothing to fit, so the last good letterbox stays in use.
    if (window.x <= 0 || window.y <= 0) return;
    window_ = window;
    letterbox_ = Letterbox::fit(port, window);
    input_.set_screen_scale(letterbox_.scale);
}

void EventTranslator::translate(const SDL_Event& event) {
    // SDL reports each touch again as a mouse, and can do the reverse.
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) move_mouse(event.motion.x, event.motion.y);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) on_button(event.button);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) on_finger(event.tfinger);
            return;
        case SDL_MOUSEWHEEL: return input_.turn_wheel(-event.wheel.y);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return on_key(event.key);
        case SDL_TEXTINPUT: return input_.type(event.text.text);
        default: return;
    }
}

void EventTranslator::on_button(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::left : MouseButton::right;
    // The pointer moves first, so that the press acts where the click fell.
    const Vec2 at = move_mouse(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONUP) {
        input_.release(button);
    } else if (!overlays_.take_press(at)) {
        input_.press(button);
    }
}

void EventTranslator::on_finger(const SDL_TouchFingerEvent& event) {
    // SDL gives finger positions as fractions of the window: 0.5 across a width of 800 is 400.
    const Vec2 at = letterbox_.to_gui({event.x * window_.x, event.y * window_.y});
    const bool down = event.type == SDL_FINGERDOWN;
    if (down && overlays_.take_press(at)) return;
    // A new finger takes the first free slot, if there is one.
    const auto finger = std::ranges::find(fingers_, down ? std::nullopt : std::optional(event.fingerId));
    // Either all slots are full, or an overlay took this finger's touch, and then its moves and
    // lift end here too.
    if (finger == fingers_.end()) return;
    const auto slot = static_cast<int>(finger - fingers_.begin());
    if (down) {
        *finger = event.fingerId;
        return input_.touch_down(slot, at);
    }
    input_.touch_move(slot, at);
    if (event.type == SDL_FINGERUP) {
        finger->reset();
        input_.touch_up(slot);
    }
}

void EventTranslator::on_key(const SDL_KeyboardEvent& event) {
    const Key key = to_key(event.keysym.sym);
    if (key == Key::none) return;
    if (event.type == SDL_KEYUP) return input_.key_up(key);
    // Backspace yields no text event, so it is typed here, before the repeat check, and holding it
    // goes on deleting.
    if (event.keysym.sym == SDLK_BACKSPACE) input_.type("\b");
    if (!event.repeat && !overlays_.take_key(key)) input_.key_down(key);
}

Vec2 EventTranslator::move_mouse(int x, int y) {
    const Vec2 at = letterbox_.to_gui({static_cast<double>(x), static_cast<double>(y)});
    input_.move_pointer(at);
    overlays_.hover(at);
    return at;
}

}  // namespace qx::sdl
