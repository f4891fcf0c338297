#pragma once

#include "runtime/canvas.h"
#include "runtime/instance.h"

namespace qx {

/// The shadow of something in the air, `height` pixels up and to the left.
inline void draw_shadow(Canvas& canvas, const Instance& of, double height) {
    canvas.sprite(of.sprite(), of.position() - Vec2{height, height},
                  {.frame = of.image_index(),
                   .scale = of.scale(),
                   .angle = of.image_angle(),
                   .colour = colour::black,
                   .alpha = 0.3});
}

}  // namespace qx
