#pragma once

#include "platform/sdl/batch.h"
#include "runtime/drawing/draw_list.h"

// Plain shapes as triangles. `hairline` is the least width of a stroke, in screen pixels.
namespace qx::sdl {

void draw_rectangle(Batch& batch, const RectangleDraw& rectangle, const Transform& pass);
void draw_line(Batch& batch, const LineDraw& line, const Transform& pass, double hairline);
void draw_ellipse(Batch& batch, const EllipseDraw& ellipse, const Transform& pass, double hairline);

}  // namespace qx::sdl
