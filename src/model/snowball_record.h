#pragma once

#include "model/actor.h"

namespace qx {

/// What a struck human reads of a `snowball`.
class SnowballRecord : public Actor {
public:
    bool creates_zombie = false;  ///< a snow zombie rises where it strikes
};

}  // namespace qx
