#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace qx {

/// A number as the player reads it: whole, or with two decimals, in any locale.
std::string to_text(double value);

// Values that move in decimal steps (zoom, settings, scales) gather rounding errors, which these ignore.

inline constexpr double step_tolerance = 1e-6;

constexpr bool above(double value, double bound) {
    return value > bound + step_tolerance;
}

constexpr bool below(double value, double bound) {
    return value < bound - step_tolerance;
}

constexpr bool at_least(double value, double bound) {
    return !below(value, bound);
}

constexpr bool at_most(double value, double bound) {
    return !above(value, bound);
}

constexpr bool about(double value, double other) {
    return at_least(value, other) && at_most(value, other);
}

/// The value rid of its error: after `zoom = snapped(zoom + 0.05)`, plain comparisons with literals are exact.
inline double snapped(double value) {
    constexpr double steps_per_unit = 1e6;
    return std::round(value * steps_per_unit) / steps_per_unit;
}

/// For a number above nought, the next one down, as `std::nextafter(value, 0.0)` gives it; nought stays nought. Not
/// for negative numbers. It takes no call into the maths library, which the range searches of a crowd would make
/// thousands of times a frame.
constexpr double just_below(double value) {
    return value > 0 ? std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) - 1) : value;
}

}  // namespace qx
