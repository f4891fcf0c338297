#pragma once

#include "vehicles/gun.h"

namespace qx {

/// The Chinook's air support: one gunner takes the nearest enemy, and the other the furthest in the whole room.
class DoorGuns {
public:
    /// One tick against `enemies`. The guns cool whether or not they `may_fire`.
    void tick(Actor& chinook, Kind enemies, bool may_fire);

private:
    Gun near_gun_;
    Gun far_gun_;
};

}  // namespace qx
