#pragma once

#include "units/common/human.h"

// What a raider's rifle bullet costs through protective gear. Other bullets hurt as they hurt anybody.
namespace qx::units {

inline constexpr Wound through_light_armour[] = {{kind::rifleraider, {10, 20}}};
inline constexpr Wound through_heavy_armour[] = {{kind::rifleraider, {1, 2}}};

}  // namespace qx::units
