#pragma once

#include <SDL.h>

#include <array>
#include <optional>

#include "platform/overlays.h"
#include "runtime/drawing/camera.h"
#include "runtime/input/input.h"

namespace qx::sdl {

/// Key::none for a key that the game has no use for.
Key to_key(SDL_Keycode code);

/// Feeds SDL's mouse, touch and keyboard events to the game's input, but for those that an overlay takes.
class EventTranslator {
public:
    EventTranslator(Input& input, Overlays& overlays) : input_(input), overlays_(overlays) {}

    /// `window` is in the points of SDL's mouse events.
    void set_screen(Vec2 port, Vec2 window);
    void translate(const SDL_Event& event);

private:
    void on_button(const SDL_MouseButtonEvent& event);
    void on_finger(const SDL_TouchFingerEvent& event);
    void on_key(const SDL_KeyboardEvent& event);
    Vec2 move_mouse(int x, int y);

    Input& input_;
    Overlays& overlays_;
    Vec2 window_{};
    Letterbox letterbox_{};
    std::array<std::optional<SDL_FingerID>, Input::touch_slots> fingers_{};
};

}  // namespace qx::sdl
