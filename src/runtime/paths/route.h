#pragma once

#include <cstddef>
#include <vector>

#include "runtime/geometry.h"

namespace qx {

/// The corners of a planned way, from its start to its goal.
using Path = std::vector<Vec2>;

enum class PathEnd { stop, turn_back };

/// A path and how far along it its follower has come.
class Route {
public:
    Route(Path path, PathEnd end);

    void advance(double distance);

    bool finished() const { return next_ == corners_.size(); }
    Vec2 position() const { return position_; }
    double direction() const { return direction_; }

    /// False for a path that starts on its goal, which gives no direction.
    bool leads_anywhere() const { return corners_.size() > 1; }

private:
    void begin_leg(std::size_t next);

    Path corners_;
    PathEnd end_;
    Vec2 position_;
    std::size_t next_ = 1;
    double direction_ = 0;
    double length_ = 0;
};

}  // namespace qx
