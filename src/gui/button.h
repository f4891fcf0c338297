#pragma once

#include <cstdint>

#include "runtime/assets.h"
#include "runtime/geometry.h"

namespace qx {

class Canvas;
class Game;

struct ButtonStyle {
    Vec2 size{};          ///< of the rectangle that answers the pointer, in GUI pixels
    Sheet<3> face{};      ///< idle, hovered and pressed; none draws nothing
    int hover_delay = 0;  ///< for how many frames a hover keeps taps from the map; 0 lets them through
    double scale = 1;     ///< of the face

    constexpr ButtonStyle with_delay(int frames) const { return {size, face, frames, scale}; }
    constexpr ButtonStyle with_face(Sheet<3> other) const { return {size, other, hover_delay, scale}; }
};

/// A rectangle on the screen that follows the pointer. It is a plain value, so that a unit can carry a panel of them;
/// a kind that is one button derives from `GuiButton`.
class Button {
public:
    enum class Event : std::uint8_t { none, press, release };
    enum Look : std::uint8_t { idle, hovered, pressed };

    explicit constexpr Button(const ButtonStyle& look) : style(look) {}

    /// For every frame in which it reacts. A release counts only if the pointer has stayed on it since the press.
    Event update(Game& game, Vec2 centre);
    /// For every frame in which it does not, so that it forgets the pointer.
    void rest() { mouse_over = button_pressed = false; }

    Box rectangle(Vec2 centre) const;
    Look look() const { return button_pressed ? pressed : mouse_over ? hovered : idle; }

    void draw(Canvas& canvas, Vec2 centre) const { draw(canvas, centre, look()); }
    void draw(Canvas& canvas, Vec2 centre, int frame) const;

    ButtonStyle style;
    bool mouse_over = false;
    bool button_pressed = false;  ///< from a press until the pointer leaves; the release does not clear it
};

}  // namespace qx
