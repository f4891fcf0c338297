#pragma once

#include <gtest/gtest.h>

#include "model/human_record.h"
#include "model/zombie_record.h"
#include "support/prop_scene.h"

namespace qx {

/// Counts as a raider, but in a drill neither shoots back nor falls.
inline constexpr Kind still_raider = kind::attackmeshadowraider1;
/// The same on the player's side.
inline constexpr Kind still_human = kind::attackmeraiders;

/// A scene in which only humans act. Zombies stand still, and shots lie where they fell.
class Drill : public PropScene {
public:
    explicit Drill(std::uint64_t seed = 1);

    HumanRecord& human(Kind kind, Vec2 at = {500, 500}) { return create<HumanRecord>(kind, at); }
    /// For the kinds that draw their weapon by lot.
    HumanRecord& armed(Kind kind, int weaponchoice);
    /// Leaves the next frame's contacts to it, and takes it away again. True if it was still there.
    bool passes_through(const Instance& target, Kind projectile);
};

inline std::string_view name_of(Kind kind) {
    return kind_tree()[kind].name;
}

}  // namespace qx
