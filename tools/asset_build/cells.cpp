/*
 * Cuts a sprite's strip into frames, shrinks each one level by level, trims it and gives it a
 * border one texel wide. Beside each picture it works out which part to draw and what that covers
 * around the sprite's origin, so trimming does not shift anything on screen.
 */
#include "asset_build/cells.h"

namespace qx::asset_build {
namespace {

/// The sides on which a picture ends hard at its frame's edge, as tiles, bars and panels do. There the border repeats
/// the edge; elsewhere it is clear, and half of it is drawn so that the outline is smooth at any angle.
struct HardSides {
    bool left = true;
    bool top = true;
    bool right = true;
    bool bottom = true;
};

bool mostly_painted(const Image& image, const Area& line) {
    int painted = 0;
    for (int y = 0; y < line.height; ++y) {
        for (int x = 0; x < line.width; ++x) painted += image.at(line.x + x, line.y + y).alpha > 0;
    }
    // Strictly more than half: of 10 texels on an edge, 6 make it hard and 5 do not.
    return 2 * painted > line.width * line.height;
}

HardSides hard_sides(const Image& frame) {
    const int width = frame.width();
    const int height = frame.height();
    return {mostly_painted(frame, {0, 0, 1, height}), mostly_painted(frame, {0, 0, width, 1}),
            mostly_painted(frame, {width - 1, 0, 1, height}), mostly_painted(frame, {0, height - 1, width, 1})};
}

Image with_border(const Image& inner, HardSides hard) {
    Image image(inner.width() + 2, inner.height() + 2);
    image.paste(inner, 1, 1);
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (int y = 1; y < bottom; ++y) {
        if (hard.left) image.at(0, y) = image.at(1, y);
        if (hard.right) image.at(right, y) = image.at(right - 1, y);
    }
    // Runs after the sides and over the full width, so the corners are copied from border texels
    // that are already filled.
    for (int x = 0; x <= right; ++x) {
        if (hard.top) image.at(x, 0) = image.at(x, 1);
        if (hard.bottom) image.at(x, bottom) = image.at(x, bottom - 1);
    }
    image.bleed();
    return image;
}

Cell cut_cell(const SpriteSource& sprite, const Image& frame, HardSides hard) {
    const Area area = sprite.tiles ? Area{0, 0, frame.width(), frame.height()} : frame.painted_area();
    // An empty cell still takes its place in the list, so the later frames keep their positions.
    if (area.width == 0) return {};

    const auto fringe = [](bool hard_side) { return hard_side ? 0 : 0.5; };
    // The picture starts at 1, behind the border. A width of 10 gives 1 to 11 between hard sides
    // and 0.5 to 11.5 between soft ones.
    const Box texels{1 - fringe(hard.left), 1 - fringe(hard.top), 1 + area.width + fringe(hard.right),
                     1 + area.height + fringe(hard.bottom)};
    const auto logical = [&](double x, double y) {
        // With area.x 4 in a frame 32 wide and a size of 16, texel 1 lands at 2 and texel 0.5 at
        // 1.75, before the origin is taken off.
        return Vec2{(area.x + x - 1) / frame.width() * sprite.size.x,
                    (area.y + y - 1) / frame.height() * sprite.size.y} -
               sprite.origin;
    };
    return {with_border(frame.part(area), hard), texels,
            Box::between(logical(texels.left, texels.top), logical(texels.right, texels.bottom))};
}

}  // namespace

int level_count(const SpriteSource& sprite) {
    constexpr int smallest_side = 4;
    constexpr double least_density = 0.06;
    int levels = 1;
    // Tests the next level before adding it. A density of 1 passes at 0.5, 0.25, 0.125 and 0.0625
    // and fails at 0.03125, so a large enough sprite gets 5 levels.
    while (std::max(sprite.texel_width(levels), sprite.texel_height(levels)) >= smallest_side &&
           std::ldexp(sprite.density, -levels) >= least_density) {
        ++levels;
    }
    return levels;
}

std::vector<Cell> cut_cells(const SpriteSource& sprite, const Image& strip) {
    const int levels = level_count(sprite);
    std::vector<Cell> cells(levels * sprite.frames);
    for (int frame = 0; frame < sprite.frames; ++frame) {
        Image image = strip.part({frame * sprite.texel_width(), 0, sprite.texel_width(), sprite.texel_height()});
        // Judged once at full size, so that a side is treated alike at each level.
        const HardSides hard = sprite.tiles ? HardSides{} : hard_sides(image);
        for (int level = 0; level < levels; ++level) {
            if (level > 0) image = image.shrunk(sprite.texel_width(level), sprite.texel_height(level));
            // With 3 frames, frame 2 of level 1 goes to index 5. The atlas walks the cells in this
            // order.
            cells[level * sprite.frames + frame] = cut_cell(sprite, image, hard);
        }
    }
    return cells;
}

}  // namespace qx::asset_build
