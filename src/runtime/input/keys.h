#pragma once

#include <cstdint>

namespace qx {

/// Keys that have a character carry its code, in lower case.
enum class Key : std::uint8_t {
    // clang-format off
    none = 0,
    left, right, up, down,
    backspace = '\b', tab = '\t', enter = '\r', escape = 27, space = ' ',
    digit0 = '0', digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    a = 'a', b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    // clang-format on
};

enum class MouseButton : std::uint8_t { left, right };

enum class Gesture : std::uint8_t { tap, drag_start, dragging, drag_end, pinch_in, pinch_out };

}  // namespace qx
