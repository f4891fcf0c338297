/*
 * Places text relative to a centre or to the tooltip panel. Both kinds pass through `draw_label`,
 * which skips empty text.
 */
#include "gui/label.h"

#include "gui/styles.h"
#include "model/globals.h"
#include "runtime/drawing/canvas.h"

namespace qx {

void draw_label(Canvas& canvas, Vec2 centre, const Label& label) {
    if (!label.text.empty()) canvas.text(label.text, centre + label.offset, label.style);
}

void draw_labels(Canvas& canvas, Vec2 centre, std::span<const Label> labels) {
    for (const Label& label : labels) draw_label(canvas, centre, label);
}

void draw_tooltip(Canvas& canvas, const Anchors& anchors, const Tooltip& lines) {
    if (lines.front().text.empty()) return;
    canvas.sprite(spr_tooltip, {anchors.tooltipsx, anchors.tooltipsy}, {.scale = {1.5, 1}});
    int number = 0;
    for (const TooltipLine& line : lines) {
        // The number rises for blank lines too, so the rows run from 1 to 9 and a gap among the
        // lines stays a gap.
        const Vec2 start{anchors.tooltipx, anchors.tooltip_y(++number)};
        draw_label(canvas, start, {.text = line.text, .style = text_style::plain(line.across)});
    }
}

}  // namespace qx
