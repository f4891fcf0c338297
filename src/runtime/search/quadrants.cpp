#include "runtime/search/quadrants.h"

namespace qx {

namespace {

/// About two people wide, and one piece of wall long.
constexpr double smallest_side = 16;

}  // namespace

Quadrants::Quadrants(Vec2 room_size) {
    // Each level's quadrants are twice as wide as the last's, up to the root, which is one for the whole room.
    std::size_t first = 0;
    std::size_t quadrants = 0;
    for (double side = smallest_side; quadrants != 1; side *= 2) {
        const int columns = std::max(1, static_cast<int>(std::ceil(room_size.x / side)));
        const int rows = std::max(1, static_cast<int>(std::ceil(room_size.y / side)));
        quadrants = static_cast<std::size_t>(columns) * rows;
        levels_.push_back({side, 1 / side, columns, rows, first});
        first += quadrants;
    }
}

int Quadrants::level_for(double reach) const {
    int level = 0;
    while (level + 1 < levels() && levels_[level].side < reach) ++level;
    return level;
}

}  // namespace qx
