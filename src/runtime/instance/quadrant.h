#pragma once

#include <cstdint>

namespace qx {

/// A square of the room. Level 0 holds the smallest; four of one level make one of the next.
struct Quadrant {
    std::uint16_t level = 0;
    std::uint16_t column = 0;
    std::uint16_t row = 0;

    constexpr bool operator==(const Quadrant&) const = default;
    constexpr Quadrant parent() const { return make(level + 1, column / 2, row / 2); }
    static constexpr Quadrant make(int level, int column, int row) {
        return {static_cast<std::uint16_t>(level), static_cast<std::uint16_t>(column), static_cast<std::uint16_t>(row)};
    }
};

}  // namespace qx
