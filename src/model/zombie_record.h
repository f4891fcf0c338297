#pragma once

#include "model/actor.h"

namespace qx {

/// What others read and write of anything that counts as `zombie`, spawners and the screening marker included.
class ZombieRecord : public Actor {
public:
    /// Plans a path to about where the nearest of the player's humans stands, if he is within aggro range. One that is
    /// stuck in a door or a block plans nothing.
    void find_way_to_prey();

    double zombie_health = 0;
    double zombie_healthhit = 50;  ///< worn down by shields; at 0 it costs health
    bool allowflip = true;         ///< an obstacle may turn it
};

}  // namespace qx
