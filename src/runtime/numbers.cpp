/*
 * Writes a number within `step_tolerance` of a whole one without decimals: 2.9999999 gives "3",
 * 2.5 gives "2.50".
 */
#include "runtime/numbers.h"

#include <array>
#include <charconv>
#include <limits>

namespace qx {

std::string to_text(double value) {
    const double whole = std::round(value) + 0.0;  // adding zero drops the sign of -0
    const bool is_whole = about(value, whole);
    // The longest double takes 313 of these 316: sign, 309 digits, point and two decimals.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 8> digits;
    const auto printed = std::to_chars(digits.data(), digits.data() + digits.size(), is_whole ? whole : value,
                                       std::chars_format::fixed, is_whole ? 0 : 2);
    return {digits.data(), printed.ptr};
}

}  // namespace qx
