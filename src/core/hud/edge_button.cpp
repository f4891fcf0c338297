/*
 * Places and draws a button at either side of the screen, as its look says. The face and the
 * caption both start from anchor(), which is worked out anew on each call, so they stay together
 * when the port's width changes.
 */
#include "core/hud/edge_button.h"

#include "gui/styles.h"
#include "model/shadow.h"
#include "runtime/drawing/canvas.h"

namespace qx {

EdgeButton::EdgeButton(const EdgeLook& look)
    : GuiButton({.size = {115, 129}, .face = look.face, .hover_delay = look.hover_delay}), look_(look) {}

Vec2 EdgeButton::anchor() const {
    constexpr double inset = 30;
    // With a port 1280 wide, a right-hand button sits at x = 1250 and a left-hand one at x = 30.
    return {look_.on_right ? global().port.x - inset : inset, look_.y};
}

void EdgeButton::draw(Canvas& canvas) const {
    draw_face(canvas, mode_is_on() ? Button::pressed : button.look());
    draw_caption(canvas);
}

void EdgeButton::draw_caption(Canvas& canvas) const {
    // Mirrors the caption and its shadow, so that on the right the offsets 15 and 2 become -15 and
    // -2.
    const double inward = look_.on_right ? -1 : 1;
    draw_shadowed_text(canvas, look_.caption, anchor() + Vec2{15 * inward, -30},
                       text_style::heading(look_.caption_width, 0.8, look_.caption_colour), {{2 * inward, -2}});
}

}  // namespace qx
