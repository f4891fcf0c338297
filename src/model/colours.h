#pragma once

#include "runtime/drawing/colour.h"

// The colours that several features show.
namespace qx::colour {

inline constexpr Colour health_green = Colour::rgb(12, 255, 0);
inline constexpr Colour ring_green = Colour::rgb(0, 255, 21);
inline constexpr Colour police_blue = Colour::rgb(0, 8, 255);
inline constexpr Colour orange = Colour::rgb(255, 144, 0);

}  // namespace qx::colour
