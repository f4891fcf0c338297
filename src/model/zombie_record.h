#pragma once

#include "model/actor.h"

namespace qx {

/// What others read and write of anything that counts as `zombie`, spawners and the screening marker included.
class ZombieRecord : public Actor {
public:
    double zombie_health = 0;
    double zombie_healthhit = 50;  ///< worn down by shields; at 0 it costs health
    bool allowflip = true;         ///< an obstacle may turn it
};

}  // namespace qx
