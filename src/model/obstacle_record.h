#pragma once

#include "model/actor.h"

namespace qx {

/// What others read and write of anything that counts as `block`, `door` or `generator`, and of broken walls.
class ObstacleRecord : public Actor {
public:
    bool set_field(std::string_view name, double value) override;

    double wall_health = 0;     ///< it stops zombies only while this is above 0
    double generatorhp = 1000;  ///< a generator's reserve, which zombies drain

    // Requests of the rotate buttons. They wait until the piece is chosen.
    bool rotatethis = false;       ///< counterclockwise
    bool rotatethisright = false;  ///< clockwise

    bool allowed = true;  ///< in Roduza the player may remove it for a refund
};

}  // namespace qx
