#pragma once

#include "runtime/world/catalog.h"

namespace qx {

/// The behaviours of all the game's kinds.
const Catalog& catalogue();

}  // namespace qx
