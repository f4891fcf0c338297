#pragma once

#include <vector>

#include "runtime/world/world.h"

namespace qx {

/// Which of its pictures each piece of furniture shows. No save holds that. But a load begins in a fresh room and
/// furniture never moves, so the pieces that the load brings back can take it from those that it clears away.
class FurnitureVariants {
public:
    explicit FurnitureVariants(const World& world);

    /// Gives each noted picture to the furniture of that kind that now stands in that place.
    void restore(const World& world) const;

private:
    struct Variant {
        Kind kind;
        Vec2 position;
        double frame;
    };

    std::vector<Variant> variants_;
};

}  // namespace qx
