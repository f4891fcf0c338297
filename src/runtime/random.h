#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "runtime/geometry.h"

namespace qx {

/// The reals from `low` to `high`, to draw one from.
struct Range {
    double low = 0;
    double high = low;
};

/// The game's one random generator (SplitMix64). It is our own so that a seed gives the same game on every system.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    double real(double low, double high) { return low + (high - low) * unit(); }
    double real(Range range) { return real(range.low, range.high); }
    double angle() { return real(0, 360); }

    /// Both bounds can be drawn.
    int integer(int low, int high) { return low + static_cast<int>(unit() * (high - low + 1)); }
    bool one_in(int count) { return integer(1, count) == 1; }

    Vec2 point(const Box& box) { return {real(box.left, box.right), real(box.top, box.bottom)}; }

    /// Up to `reach` either way on each axis.
    Vec2 offset(double reach) { return point(Box{}.grown(reach)); }

    template <class Choices>
    auto pick(const Choices& choices) {
        return std::data(choices)[integer(0, static_cast<int>(std::size(choices)) - 1)];
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return pick<std::initializer_list<T>>(choices);
    }

private:
    /// Within [0, 1).
    double unit() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }

    std::uint64_t state_;
};

}  // namespace qx
