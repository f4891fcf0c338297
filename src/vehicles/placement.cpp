/*
 * Tests new instances for water and reduces the way between two to unit steps.
 */
#include "vehicles/placement.h"

namespace qx {

bool placed_on_water(const Instance& placed) {
    return placed.origin() != Origin::load && placed.nearer_than(kind::water, 1);
}

Vec2 away_from(const Instance& from, const Instance& other) {
    const auto sign = [](double value) { return value > 0 ? 1.0 : value < 0 ? -1.0 : 0.0; };
    const Vec2 apart = other.position() - from.position();
    // On the same spot this is (0, 0), and `shove` moves nothing.
    return {sign(apart.x), sign(apart.y)};
}

}  // namespace qx
