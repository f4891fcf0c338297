#pragma once

#include <cstdint>
#include <vector>

#include "runtime/assets.h"
#include "runtime/drawing/colour.h"
#include "runtime/geometry.h"

// The options of the drawing calls. Each call names only what differs from the default: {.angle = 90, .alpha = 0.5}.
namespace qx {

struct SpriteStyle {
    double frame = 0;  ///< wraps, negative ones too
    Vec2 scale{1, 1};
    double angle = 0;
    Colour colour = colour::white;  ///< multiplies the picture
    double alpha = 1;
};

enum class Align : std::uint8_t { left, centre, right };
enum class VAlign : std::uint8_t { top, middle, bottom };

struct TextStyle {
    FontId font{};
    Vec2 scale{1, 1};
    double angle = 0;
    Colour colour = colour::white;
    double alpha = 1;
    Align align = Align::left;
    VAlign valign = VAlign::top;
};

struct RectangleStyle {
    Colour colour = colour::white;
    double alpha = 1;
    bool outline = false;
};

struct LineStyle {
    Colour colour = colour::white;
    double alpha = 1;
    double width = 0;  ///< in the pass's pixels; 0 is a hairline, which stays thin at any zoom
};

struct EllipseStyle {
    Colour centre = colour::white;  ///< a filled one shades from here to `edge`
    Colour edge = colour::white;
    double alpha = 1;
    bool outline = false;
};

/// A bar fills from the left, in a colour between `empty` and `full`.
struct BarStyle {
    Colour back = colour::black;
    Colour empty = colour::red;
    Colour full = colour::white;
};

struct MeshVertex {
    Vec2 position{};
    Vec2 uv{};  ///< within the frame, from 0 to 1
    Colour colour = colour::white;
    float alpha = 1;
};

/// Triangles that are built once and drawn every frame, such as a patch of ground.
struct Mesh {
    SpriteId sprite{};  ///< none for plain colour
    int frame = 0;
    std::vector<MeshVertex> vertices{};  ///< three to a triangle
};

}  // namespace qx
