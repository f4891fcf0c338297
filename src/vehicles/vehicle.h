#pragma once

#include "model/vehicle_record.h"

namespace qx {

class Contacts;

/// What all that drives or flies has in common, whether or not the player commands it.
class Vehicle : public VehicleRecord {
public:
    /// For a kind that counts as `vehiclecivil`.
    static void suffer_raider_fire(Contacts& on);

protected:
    /// A path speed that keeps the path but gets nowhere.
    static constexpr double standstill = 0.000001;

    bool intact() const { return VehicleHP > 0; }
    bool manned() const { return occupied > 0; }

    double road_speed() const { return global().vehiclespeed * global().delta_factor; }
    /// Follows a way to about `point`, if the grid has one. Orders are exact only for a unit that was picked by itself.
    void set_out(PathGrid* grid, Vec2 point, double pace);
    /// Drives to anywhere in the room.
    void roam();
    /// One that a map has parked at an angle heads that way too, with its hull and its headlights.
    void head_as_parked() { set_direction(image_angle()); }
    void turn_with_heading() { set_image_angle(direction()); }

private:
    void take_raider_round(Instance& round, double damage);
};

/// For a new instance. What a load brings back was in order when it was saved, and never counts as on water.
bool placed_on_water(const Instance& placed);

}  // namespace qx
