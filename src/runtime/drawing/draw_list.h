#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/drawing/camera.h"
#include "runtime/drawing/draw_styles.h"

// One frame's picture as plain records. A Canvas writes them and the platform renders them.
namespace qx {

/// Kept small, since a frame may hold a hundred thousand.
struct SpriteDraw {
    SpriteId sprite;
    float x, y;
    float scale_x, scale_y;
    float angle;
    float alpha;
    Colour colour;
    int frame;  ///< one that the sprite has
};

struct TextDraw {
    std::uint32_t index;  ///< into DrawList::texts
};

struct Text {
    std::string characters;
    Vec2 at;
    TextStyle style;
};

struct RectangleDraw {
    Box box;
    Colour colour;
    float alpha;
};

struct LineDraw {
    Vec2 from, to;
    Colour colour;
    float alpha;
    float width;
};

struct EllipseDraw {
    Box box;
    Colour centre, edge;
    float alpha;
    bool outline;
};

struct MeshDraw {
    const Mesh* mesh;
};

/// The sprites from here to the next VeilEnd are lights.
struct VeilBegin {
    double darkness;
};

struct VeilEnd {};

using Draw = std::variant<SpriteDraw, TextDraw, RectangleDraw, LineDraw, EllipseDraw, MeshDraw, VeilBegin, VeilEnd>;

struct DrawList {
    Camera camera{};
    Colour background{};
    std::vector<Draw> world{};  ///< in room pixels, from the bottom up
    std::vector<Draw> gui{};    ///< in GUI pixels, over the world
    std::vector<Text> texts{};
};

}  // namespace qx
