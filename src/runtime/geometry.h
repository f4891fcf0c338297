#pragma once

#include <algorithm>
#include <cmath>

// Plane geometry. Y grows downward; angles are degrees, counterclockwise on screen, 0 pointing right.
namespace qx {

inline constexpr double infinity = HUGE_VAL;
inline constexpr double radians_per_degree = 3.14159265358979323846 / 180;

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

constexpr double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline double length(Vec2 v) {
    return std::sqrt(dot(v, v));
}

inline double distance(Vec2 a, Vec2 b) {
    return length(b - a);
}

/// The same angle within [0, 360).
inline double wrap_degrees(double degrees) {
    const double wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
}

/// The unit vector of an angle, exact along the four axes.
Vec2 heading(double degrees);

/// The angle at which `to` lies from `from`; 0 when they coincide.
inline double direction_between(Vec2 from, Vec2 to) {
    return wrap_degrees(std::atan2(from.y - to.y, to.x - from.x) / radians_per_degree);
}

/// `v` turned so that the x axis comes to lie along the unit vector `axis`.
constexpr Vec2 turned(Vec2 v, Vec2 axis) {
    return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x};
}

/// An upright rectangle. Its edges belong to it.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Box around(Vec2 centre, Vec2 half) {
        return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
    }
    static constexpr Box between(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    constexpr bool operator==(const Box&) const = default;
    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 top_left() const { return {left, top}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr Box grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    constexpr bool touches(const Box& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
};

/// The square of the least gap between two boxes; 0 when they touch.
constexpr double squared_gap(const Box& a, const Box& b) {
    const double across = std::max(std::max(a.left - b.right, b.left - a.right), 0.0);
    const double down = std::max(std::max(a.top - b.bottom, b.top - a.bottom), 0.0);
    return across * across + down * down;
}

inline double gap(const Box& a, const Box& b) {
    return std::sqrt(squared_gap(a, b));
}

bool segment_touches(Vec2 from, Vec2 to, const Box& box);

}  // namespace qx
