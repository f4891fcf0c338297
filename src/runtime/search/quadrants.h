#pragma once

#include <cstddef>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/instance/quadrant.h"

namespace qx {

/// How a room is cut into quadrants. Those along the room's edge also take all that lies beyond it.
class Quadrants {
public:
    struct Level {
        double side;
        double per_pixel;
        int columns;
        int rows;
        std::size_t first;  ///< the number of its first quadrant
    };

    explicit Quadrants(Vec2 room_size = {});

    int levels() const { return static_cast<int>(levels_.size()); }
    const Level& level(int level) const { return levels_[level]; }
    std::size_t count() const { return levels_.back().first + 1; }
    Quadrant root() const { return Quadrant::make(levels() - 1, 0, 0); }

    /// The lowest level whose quadrants are at least as wide as `reach`.
    int level_for(double reach) const;

    Quadrant at(int level, Vec2 point) const {
        const Level& cut = levels_[level];
        return Quadrant::make(level, place(point.x * cut.per_pixel, cut.columns),
                              place(point.y * cut.per_pixel, cut.rows));
    }

    std::size_t number_of(Quadrant quadrant) const {
        const Level& cut = levels_[quadrant.level];
        return cut.first + static_cast<std::size_t>(quadrant.row * cut.columns + quadrant.column);
    }

    Box area_of(Quadrant quadrant) const {
        const Level& cut = levels_[quadrant.level];
        return {quadrant.column > 0 ? quadrant.column * cut.side : -beyond,
                quadrant.row > 0 ? quadrant.row * cut.side : -beyond,
                quadrant.column + 1 < cut.columns ? (quadrant.column + 1) * cut.side : beyond,
                quadrant.row + 1 < cut.rows ? (quadrant.row + 1) * cut.side : beyond};
    }

private:
    static constexpr double beyond = 1e100;

    static int place(double cells, int count) {
        return cells > 0 ? static_cast<int>(std::min<double>(cells, count - 1)) : 0;
    }

    std::vector<Level> levels_;
};

}  // namespace qx
