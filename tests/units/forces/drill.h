#pragma once

#include <gtest/gtest.h>

#include "model/zombie_record.h"
#include "units/unit_scene.h"

namespace qx {

/// Counts as a raider, but in a drill neither shoots back nor falls.
inline constexpr Kind still_raider = kind::attackmeshadowraider1;
/// The same on the player's side.
inline constexpr Kind still_human = kind::attackmeraiders;

/// A scene in which only humans act. Zombies stand still, and shots lie where they fell.
class Drill : public UnitScene {
public:
    explicit Drill(std::uint64_t seed = 1);

    /// Leaves the next frame's contacts to it, and takes it away again. True if it was still there.
    bool passes_through(const Instance& target, Kind projectile);
};

}  // namespace qx
