#include "core/hud/edge_button.h"

#include "gui/styles.h"
#include "runtime/canvas.h"

namespace qx {

EdgeButton::EdgeButton(const EdgeLook& look)
    : GuiButton({.size = {115, 129}, .face = look.face, .hover_delay = look.hover_delay}), look_(look) {}

Vec2 EdgeButton::anchor() const {
    constexpr double inset = 30;
    return {look_.on_right ? global().port.x - inset : inset, look_.y};
}

void EdgeButton::draw(Canvas& canvas) const {
    draw_face(canvas, mode_is_on() ? Button::pressed : button.look());
    draw_caption(canvas);
}

void EdgeButton::draw_caption(Canvas& canvas) const {
    const double inward = look_.on_right ? -1 : 1;
    const auto style = [this](Colour colour) { return text_style::heading(look_.caption_width, 0.8, colour); };
    canvas.text(look_.caption, anchor() + Vec2{17 * inward, -32}, style(colour::black));
    canvas.text(look_.caption, anchor() + Vec2{15 * inward, -30}, style(look_.caption_colour));
}

}  // namespace qx
