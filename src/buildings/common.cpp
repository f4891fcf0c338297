/*
 * Picks a door's frame by whether a human is within 5, and fills a stretched instance with a grid
 * of sprites.
 */
#include "buildings/common.h"

#include "model/kinds.h"
#include "runtime/drawing/canvas.h"

namespace qx {

namespace {

// A scale of 2.6 gives 3 tiles and 0.3 gives 1. Without the minimum, `draw_tiled` would divide by
// zero.
int tiles_for(double scale) {
    return std::max(1, static_cast<int>(std::lround(std::abs(scale))));
}

}  // namespace

void swing_door(Instance& door) {
    door.set_image_index(door.within(kind::humanP, 5) ? 1 : 0);
}

void draw_tiled(const Instance& instance, Canvas& canvas) {
    if (!instance.bounds().touches(canvas.view())) return;
    const int columns = tiles_for(instance.scale().x);
    const int rows = tiles_for(instance.scale().y);
    // Takes up what rounding left over: 2.6 across 3 tiles makes each about 0.87 wide.
    const Vec2 scale{instance.scale().x / columns, instance.scale().y / rows};
    const Vec2 tile{instance.sprite()->size.x * scale.x, instance.sprite()->size.y * scale.y};
    const Vec2 axis = heading(instance.image_angle());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Centres the grid: three columns lie at -1, 0 and 1 tile widths, two at -0.5 and 0.5.
            const Vec2 offset{(column - (columns - 1) / 2.0) * tile.x, (row - (rows - 1) / 2.0) * tile.y};
            // Neighbours show different frames, so that the repetition does not strike the eye.
            const double frame = instance.image_index() + column + 2 * row;
            canvas.sprite(instance.sprite(), instance.position() + turned(offset, axis),
                          {.frame = frame, .scale = scale, .angle = instance.image_angle()});
        }
    }
}

}  // namespace qx
