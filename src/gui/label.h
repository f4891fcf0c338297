#pragma once

#include <array>
#include <span>
#include <string_view>

#include "runtime/drawing/draw_styles.h"

namespace qx {

class Canvas;
struct Anchors;

/// A line of text on a button. An empty one draws nothing, so a row may leave some of its labels out.
struct Label {
    std::string_view text{};
    Vec2 offset{};  ///< from the button's centre
    TextStyle style{};
};

void draw_label(Canvas& canvas, Vec2 centre, const Label& label);
void draw_labels(Canvas& canvas, Vec2 centre, std::span<const Label> labels);

struct TooltipLine {
    constexpr TooltipLine(const char* words = "", double scale = 1) : text(words), across(scale) {}

    std::string_view text;
    double across;  ///< less than 1 squeezes a long line onto the panel
};

/// As many lines as the panel holds. Empty ones stay blank.
using Tooltip = std::array<TooltipLine, 9>;

/// Draws the panel at the right of the screen, with its lines. Without a first line there is no panel.
void draw_tooltip(Canvas& canvas, const Anchors& anchors, const Tooltip& lines);

}  // namespace qx
