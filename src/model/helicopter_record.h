#pragma once

#include "model/actor.h"

namespace qx {

/// What civilians and guards read of the evacuation `helicopter`, which is none of the `vehicles`.
class HelicopterRecord : public Actor {
public:
    bool flying = true;   ///< false only while it waits on the ground
    bool engage = false;  ///< it is spinning up, and boarding is open
};

}  // namespace qx
