/*
 * Places markers at a ride's own position: one kind only when raiders are near, the other whenever
 * none lies close enough.
 */
#include "vehicles/markers.h"

namespace qx {

void draw_raider_fire(const Actor& ride) {
    constexpr double raider_notice = 600;
    if (!ride.global().peacemode && ride.nearer_than(kind::raiderbasic, raider_notice)) {
        ride.create_here(kind::attackmeraiders, layer::Units);
    }
}

void keep_marker(const Actor& ride, Kind marker, double spacing) {
    if (!ride.within(marker, spacing)) ride.create_here(marker, layer::Units);
}

}  // namespace qx
