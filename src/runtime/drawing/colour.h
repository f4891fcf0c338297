/*
 * Packs the three channels into one integer by shifts and gets them back by narrowing casts.
 */
#pragma once

#include <cstdint>

namespace qx {

/// A 24-bit colour with blue in the high byte.
struct Colour {
    std::uint32_t bgr = 0;

    static constexpr Colour rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
        // Each channel must lie within 0 to 255, since nothing masks it: a red of 256 would set
        // the lowest bit of green.
        return {red | green << 8 | blue << 16};
    }

    constexpr bool operator==(const Colour&) const = default;
    constexpr std::uint8_t red() const { return static_cast<std::uint8_t>(bgr); }
    constexpr std::uint8_t green() const { return static_cast<std::uint8_t>(bgr >> 8); }
    constexpr std::uint8_t blue() const { return static_cast<std::uint8_t>(bgr >> 16); }
};

namespace colour {
inline constexpr Colour black{0};
inline constexpr Colour white{16777215};
inline constexpr Colour red{255};
inline constexpr Colour grey{8421504};
}  // namespace colour

}  // namespace qx
