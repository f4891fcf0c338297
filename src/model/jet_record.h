#pragma once

#include "model/actor.h"

namespace qx {

/// What an air-strike marker reads and writes of the `F35`.
class JetRecord : public Actor {
public:
    bool dropped = true;  ///< true until it has set off a marker
};

}  // namespace qx
