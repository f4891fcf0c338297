#pragma once

#include "runtime/catalog.h"

namespace qx {

/// The behaviours of all the game's kinds.
const Catalog& catalogue();

}  // namespace qx
