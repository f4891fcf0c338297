#pragma once

#include "runtime/drawing/canvas.h"
#include "runtime/instance/instance.h"

namespace qx {

/// The shadow of something that stands above the ground, `height` pixels up and to the left.
inline void draw_shadow(Canvas& canvas, const Instance& of, double height, double alpha = 0.3) {
    canvas.sprite(of.sprite(), of.position() - Vec2{height, height},
                  {.frame = of.image_index(),
                   .scale = of.scale(),
                   .angle = of.image_angle(),
                   .colour = colour::black,
                   .alpha = alpha});
}

/// Text over black copies of itself, one at each of these offsets.
inline void draw_shadowed_text(Canvas& canvas, std::string_view text, Vec2 at, const TextStyle& style,
                               std::initializer_list<Vec2> shadows) {
    TextStyle dark = style;
    dark.colour = colour::black;
    for (const Vec2 shadow : shadows) canvas.text(text, at + shadow, dark);
    canvas.text(text, at, style);
}

}  // namespace qx
