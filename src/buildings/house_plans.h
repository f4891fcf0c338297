#pragma once

#include <vector>

#include "runtime/geometry.h"
#include "runtime/kinds.h"

namespace qx {

struct HousePiece {
    Kind kind;
    Vec2 offset;       ///< from the house's position
    Vec2 scale{1, 1};  ///< fits it to its neighbours
};

struct HousePlan {
    Kind kind;
    std::vector<HousePiece> pieces;  ///< in the order of their creation
};

std::vector<HousePlan> house_plans();

}  // namespace qx
