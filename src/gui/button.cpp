/*
 * Follows the pointer over one button: `update` sets the hover and press flags and reports the
 * event, and `draw` shows the frame that they select.
 */
#include "gui/button.h"

#include <cmath>

#include "model/operations.h"
#include "runtime/drawing/canvas.h"

namespace qx {

Button::Event Button::update(Game& game, Vec2 centre) {
    // The rectangle is one of whole pixels, and a pointer between two of them is on the first.
    const Vec2 pointer = game.input.pointer();
    mouse_over = rectangle(centre).contains({std::floor(pointer.x), std::floor(pointer.y)});
    if (!mouse_over) {
        button_pressed = false;
        return Event::none;
    }

    // Renewed in each hovered frame and before the press is reported, so placement is already
    // suspended when the owner acts on it.
    if (style.hover_delay > 0) suspend_placement(game, style.hover_delay);
    if (game.input.pressed()) {
        button_pressed = true;
        return Event::press;
    }
    return button_pressed && game.input.released() ? Event::release : Event::none;
}

Box Button::rectangle(Vec2 centre) const {
    const double left = centre.x - std::floor(style.size.x / 2);
    const double top = centre.y - std::floor(style.size.y / 2);
    // Both edges belong to the rectangle, hence the 1: a width of 162 around x 100 runs from 19 to
    // 180.
    return {left, top, left + style.size.x - 1, top + style.size.y - 1};
}

void Button::draw(Canvas& canvas, Vec2 centre, int frame) const {
    canvas.sprite(style.face, centre, {.frame = static_cast<double>(frame), .scale = {style.scale, style.scale}});
}

}  // namespace qx
