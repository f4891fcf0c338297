#pragma once

#include <array>

#include "model/kinds.h"

namespace qx {

/// The four strips that enclose a map.
inline constexpr std::array world_borders{kind::worldborderverticalleft, kind::worldborderverticalright,
                                          kind::worldborderhorizontaltop, kind::worldborderhorizontalbottom};

}  // namespace qx
