/*
 * Scales a pictogram to the height left above a caption, then draws the caption, which appears
 * even without a sign.
 */
#include "gui/sign.h"

#include "gui/label.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"

namespace qx {

void draw_sign(Canvas& canvas, Sign sign, Vec2 centre, double top, double bottom) {
    constexpr Sheet<static_cast<int>(Sign::none)> signs = spr_signs;
    if (sign == Sign::none) return;
    const double scale = (bottom - top) / signs->size.y;
    canvas.sprite(signs, centre + Vec2{0, (top + bottom) / 2},
                  {.frame = static_cast<double>(sign), .scale = {scale, scale}});
}

void draw_signed_label(Canvas& canvas, Sign sign, Vec2 centre, const Label& label) {
    constexpr double upper_edge = -44;
    const TextStyle& style = label.style;
    // A middle-aligned caption is placed by its centre, so half its height is taken off to find
    // its top edge; otherwise the offset is taken as that edge.
    const double raised = style.valign == VAlign::middle ? style.font->line_height * style.scale.y / 2 : 0;
    draw_sign(canvas, sign, centre, upper_edge, label.offset.y - raised);
    draw_label(canvas, centre, label);
}

}  // namespace qx
