#pragma once

#include "model/actor.h"

namespace qx {

/// Hides a piece of furniture while it touches a roof that shows. Neither ever moves, so this is needed only when the
/// furniture arrives or a roof comes or goes.
void hide_under_roof(Instance& piece);

}  // namespace qx
