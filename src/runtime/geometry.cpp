/*
 * Turns angles into unit vectors and tests segments against upright boxes. A segment is start + t
 * * step with t from 0 to 1; the x edges narrow that range, then the y edges, and it touches if
 * some t is left.
 */
#include "runtime/geometry.h"

namespace qx {

namespace {

/// Narrows [enter, leave] to the stretch of a segment that lies between two parallel lines.
bool clip(double start, double step, double low, double high, double& enter, double& leave) {
    // Parallel to the lines there is no crossing to divide by: the segment is wholly inside or
    // wholly outside.
    if (step == 0) return start >= low && start <= high;
    const double at_low = (low - start) / step;
    const double at_high = (high - start) / step;
    enter = std::max(enter, std::min(at_low, at_high));
    leave = std::min(leave, std::max(at_low, at_high));
    return enter <= leave;
}

}  // namespace

Vec2 heading(double degrees) {
    const double angle = wrap_degrees(degrees);
    if (angle == 0) return {1, 0};
    if (angle == 90) return {0, -1};
    if (angle == 180) return {-1, 0};
    if (angle == 270) return {0, 1};
    return {std::cos(angle * radians_per_degree), -std::sin(angle * radians_per_degree)};
}

bool segment_touches(Vec2 from, Vec2 to, const Box& box) {
    double enter = 0;
    double leave = 1;
    return clip(from.x, to.x - from.x, box.left, box.right, enter, leave) &&
           clip(from.y, to.y - from.y, box.top, box.bottom, enter, leave);
}

}  // namespace qx
