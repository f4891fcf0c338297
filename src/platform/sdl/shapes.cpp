/*
 * Builds rectangles, lines and ellipses from plain coloured quads and triangles in the batch.
 * Points go through the pass's transform first, so stroke widths and the soft edges are measured
 * in pixels of the target. Lines and ellipse outlines share stroke, which draws a solid core
 * between two fading bands; filled shapes have hard edges.
 */
#include "platform/sdl/shapes.h"

namespace qx::sdl {
namespace {

/// A point of a stroke's middle on the screen, and the unit vector across the stroke there.
struct Joint {
    Vec2 at;
    Vec2 across;
};

/// Its sides fade out over one pixel, which smooths them without multisampling.
void stroke(Batch& batch, Joint from, Joint to, double width, SDL_Color colour) {
    // The same colour at no alpha, so that a side fades without changing hue.
    const SDL_Color clear{colour.r, colour.g, colour.b, 0};
    const auto band = [&](double near, SDL_Color near_colour, double far, SDL_Color far_colour) {
        batch.quad(
            {batch.plain(from.at + from.across * near, near_colour), batch.plain(to.at + to.across * near, near_colour),
             batch.plain(to.at + to.across * far, far_colour), batch.plain(from.at + from.across * far, far_colour)});
    };
    // A width of 3 gives a solid core from -1 to 1 that fades out at -2 and 2, half gone at 1.5.
    // At a width of 1 or less the core vanishes and only the fades remain.
    const double core = std::max(width - 1, 0.0) / 2;
    band(-core - 1, clear, -core, colour);
    band(-core, colour, core, colour);
    band(core, colour, core + 1, clear);
}

}  // namespace

void draw_rectangle(Batch& batch, const RectangleDraw& rectangle, const Transform& pass) {
    const Box& box = rectangle.box;
    const auto corner = [&](double x, double y) {
        return batch.plain(pass({x, y}), tint(rectangle.colour, rectangle.alpha));
    };
    batch.quad({corner(box.left, box.top), corner(box.right, box.top), corner(box.right, box.bottom),
                corner(box.left, box.bottom)});
}

void draw_line(Batch& batch, const LineDraw& line, const Transform& pass, double hairline) {
    const Vec2 from = pass(line.from);
    const Vec2 to = pass(line.to);
    // A line without length has no direction, and the division below would be by zero.
    if (from == to) return;
    // The line's direction turned by a quarter and made one long: from (0, 0) to (3, 4) it is
    // (-0.8, 0.6).
    const Vec2 across = Vec2{from.y - to.y, to.x - from.x} / distance(from, to);
    stroke(batch, {from, across}, {to, across}, std::max(line.width * pass.magnification(), hairline),
           tint(line.colour, line.alpha));
}

void draw_ellipse(Batch& batch, const EllipseDraw& ellipse, const Transform& pass, double hairline) {
    // Maps the unit circle onto the ellipse, so the points below need only a heading.
    const Transform circle = pass.placed(ellipse.box.centre(), ellipse.box.size() / 2, 0);
    // Larger ellipses get more segments, but by the square root: a magnification of 100 gives 60.
    const int segments = static_cast<int>(std::clamp(6 * std::sqrt(circle.magnification()), 12.0, 128.0));
    const SDL_Color edge = tint(ellipse.edge, ellipse.alpha);
    const auto joint = [&](int segment) {
        const Vec2 outward = heading(360.0 * segment / segments);
        return Joint{circle(outward), outward};
    };
    Joint from = joint(0);
    for (int segment = 1; segment <= segments; ++segment) {
        const Joint to = joint(segment);
        if (ellipse.outline) {
            stroke(batch, from, to, hairline, edge);
        } else {
            // A fan around the centre, whose colour blends into that of the edge.
            batch.triangle({batch.plain(circle.origin, tint(ellipse.centre, ellipse.alpha)), batch.plain(from.at, edge),
                            batch.plain(to.at, edge)});
        }
        // Neighbouring segments share a joint, so no gap opens between them.
        from = to;
    }
}

}  // namespace qx::sdl
