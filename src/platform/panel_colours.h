#pragma once

#include "runtime/colour.h"

// The platform's own panels wear the colours of the game's GUI.
namespace qx::panel_colour {

inline constexpr Colour line = Colour::rgb(0x14, 0x16, 0x1f);
inline constexpr Colour panel = Colour::rgb(0x1e, 0x24, 0x33);
inline constexpr Colour idle = Colour::rgb(0x39, 0x43, 0x5a);
inline constexpr Colour hovered = Colour::rgb(0x5a, 0x6c, 0x92);
inline constexpr Colour accent = Colour::rgb(0xff, 0xc2, 0x33);
inline constexpr Colour text = Colour::rgb(0xff, 0xf6, 0xdc);

}  // namespace qx::panel_colour
