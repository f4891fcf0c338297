#pragma once

#include <cstdint>

#include "runtime/geometry.h"

namespace qx {

/// What an instance touches with, before it is scaled, turned and put in place.
struct Shape {
    enum class Form : std::uint8_t { none, upright, turning, circle };

    Form form = Form::none;
    Vec2 size{};
    Vec2 offset{};  ///< of its centre from the instance's position

    static constexpr Shape upright(Vec2 size, Vec2 offset = {}) { return {Form::upright, size, offset}; }
    static constexpr Shape turning(Vec2 size, Vec2 offset = {}) { return {Form::turning, size, offset}; }
    static constexpr Shape circle(double diameter) { return {Form::circle, {diameter, diameter}}; }
};

/// A shape as it stands in the room.
class Outline {
public:
    Outline(const Shape& shape, Vec2 position, Vec2 scale, double angle);

    Box bounds() const;
    bool contains(Vec2 point) const;
    bool touches(const Outline& other) const;

private:
    double reach_along(Vec2 axis) const;
    double gap_to(Vec2 point) const;
    bool separates(const Outline& other) const;

    Vec2 centre_;
    Vec2 half_;
    Vec2 axis_{1, 0};
    bool round_;
};

}  // namespace qx
