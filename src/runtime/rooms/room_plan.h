#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/drawing/colour.h"
#include "runtime/geometry.h"

namespace qx {

class Ground;

/// An instance that a room holds from its start.
struct Placement {
    std::string kind{};
    std::string layer{};  ///< empty for the kind's usual one
    Vec2 position{};
    double angle = 0;
    Vec2 scale{1, 1};
    std::map<std::string, double> overrides{};  ///< fields to set right after its creation
};

/// What a room is made of.
struct RoomPlan {
    Vec2 size{};
    Colour background{};
    std::shared_ptr<const Ground> ground{};
    std::vector<Placement> placements{};  ///< in the order of their creation
};

}  // namespace qx
