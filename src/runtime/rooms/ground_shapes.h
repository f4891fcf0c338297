#pragma once

#include <vector>

#include "runtime/drawing/draw_styles.h"

// The shapes that ground is painted with, and the triangles that show them.
namespace qx {

struct GroundPaint {
    SpriteId sprite{};    ///< one that tiles, or none for plain colour
    SpriteStyle style{};  ///< its angle turns the pattern of a fill
    double feather = 0;   ///< how far beyond the shape's edge the paint fades out
};

/// A polygon, concave or not, that does not cross itself. The pattern is laid from the room's corner, so that fills
/// of the same paint join without a seam.
struct GroundFill {
    std::vector<Vec2> outline{};
    GroundPaint paint{};
};

/// A band along a line, which is a ring if it ends where it began. The sprite repeats along it, facing forward, with
/// its middle row on the line.
struct GroundStroke {
    std::vector<Vec2> line{};
    double width = 0;
    GroundPaint paint{};
};

/// A mesh for each part of the room that the shape reaches. An atlas cannot wrap a texture, so every triangle is cut
/// to lie within one repeat of the sprite.
std::vector<Mesh> tessellate(const GroundFill& fill);
std::vector<Mesh> tessellate(const GroundStroke& stroke);

}  // namespace qx
