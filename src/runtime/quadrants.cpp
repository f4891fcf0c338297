/*
 * Lays ever coarser grids of square cells over a room, doubling the side from level to level, and
 * picks a level by reach.
 */
#include "runtime/quadrants.h"

namespace qx {

namespace {

/// About two people wide, and one piece of wall long.
constexpr double smallest_side = 16;

}  // namespace

Quadrants::Quadrants(Vec2 room_size) {
    std::size_t first = 0;
    for (double side = smallest_side; levels_.empty() || first > count(); side *= 2) {
        const int columns = std::max(1, static_cast<int>(std::ceil(room_size.x / side)));
        const int rows = std::max(1, static_cast<int>(std::ceil(room_size.y / side)));
        levels_.push_back({side, 1 / side, columns, rows, first});
        // Cells are numbered on through the levels: 7 by 4 cells on the first make the second
        // start at 28.
        first += static_cast<std::size_t>(columns) * rows;
    }
}

int Quadrants::level_for(double reach) const {
    int level = 0;
    while (level + 1 < levels() && levels_[level].side < reach) ++level;
    return level;
}

}  // namespace qx
