#include "runtime/shape.h"

namespace qx {

namespace {

/// Shapes that merely abut, like the pieces of a wall, are not in contact, however their edges were rounded.
constexpr double least_overlap = 1e-9;

constexpr Vec2 across(Vec2 axis) {
    return {-axis.y, axis.x};
}

}  // namespace

Outline::Outline(const Shape& shape, Vec2 position, Vec2 scale, double angle)
    : half_{std::abs(shape.size.x * scale.x) / 2, std::abs(shape.size.y * scale.y) / 2},
      round_(shape.form == Shape::Form::circle) {
    if (shape.form == Shape::Form::turning) axis_ = heading(angle);
    if (round_) half_.x = half_.y = std::max(half_.x, half_.y);
    centre_ = position + turned({shape.offset.x * scale.x, shape.offset.y * scale.y}, axis_);
}

Box Outline::bounds() const {
    return Box::around(centre_, {reach_along({1, 0}), reach_along({0, 1})});
}

bool Outline::contains(Vec2 point) const {
    return gap_to(point) <= 0;
}

bool Outline::touches(const Outline& other) const {
    if (round_) return other.gap_to(centre_) < half_.x;
    if (other.round_) return other.touches(*this);
    return !separates(other) && !other.separates(*this);
}

/// How far a box reaches from its centre along a unit vector.
double Outline::reach_along(Vec2 axis) const {
    return half_.x * std::abs(dot(axis_, axis)) + half_.y * std::abs(dot(across(axis_), axis));
}

double Outline::gap_to(Vec2 point) const {
    const Vec2 away = point - centre_;
    if (round_) return length(away) - half_.x;
    const Vec2 local{dot(away, axis_), dot(away, across(axis_))};
    return gap(Box::around({}, half_), Box::around(local, {}));
}

/// Whether one of this box's sides has the other box wholly beyond it.
bool Outline::separates(const Outline& other) const {
    const Vec2 away = other.centre_ - centre_;
    return std::abs(dot(away, axis_)) + least_overlap > half_.x + other.reach_along(axis_) ||
           std::abs(dot(away, across(axis_))) + least_overlap > half_.y + other.reach_along(across(axis_));
}

}  // namespace qx
