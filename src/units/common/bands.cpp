/*
 * Steers a unit by a list of distance rules. Each is tested in turn against the nearest foe and
 * may set heading or speed, and the first `none` ends the list.
 */
#include "units/common/bands.h"

#include "model/actor.h"

namespace qx::units {

void follow_bands(Actor& unit, const Bands& bands, Kind foes, bool in_sight, double pace) {
    for (const auto& [rule, range] : bands) {
        const double distance = unit.random().real(range);
        switch (rule) {
            case Band::none: return;
            case Band::back_off_within:
            case Band::stand_facing_within:
                if (!in_sight || !unit.within(foes, distance)) break;
                unit.face_nearest(foes);
                // A negative speed moves him backwards while he still faces the foe. With
                // `keep_distance({25, 50}, 50)`, a foe in sight at 20 gives -pace; at 60 the stop
                // sets 0 and the walking rule then sets pace.
                unit.set_speed(rule == Band::back_off_within ? -pace : 0);
                break;
            case Band::face_nearer_than:
                if (unit.nearer_than(foes, distance)) unit.face_nearest(foes);
                break;
            case Band::stop_nearer_than:
                if (unit.nearer_than(foes, distance)) unit.set_speed(0);
                break;
            case Band::stop_beyond:
                if (unit.farther_than(foes, distance)) unit.set_speed(0);
                break;
            case Band::stop_in_sight_between:
                if (in_sight && unit.farther_than(foes, range.low) && unit.nearer_than(foes, range.high)) {
                    unit.set_speed(0);
                }
                break;
            case Band::walk_beyond:
                if (unit.farther_than(foes, distance)) unit.set_speed(pace);
                break;
        }
    }
}

}  // namespace qx::units
