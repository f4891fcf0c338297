/*
 * Drives and draws a vehicle without guns, and adds a variant that gives orders to its crew. An
 * order sets it on a path, tick handles arrival, breakdown and unloading, and on_update governs
 * the speed on the way.
 */
#include "vehicles/car.h"

#include "model/human_record.h"
#include "model/shadow.h"
#include "runtime/drawing/canvas.h"

namespace qx {

void Car::contacts(Contacts& on, const GroundTraits& row) {
    GroundVehicle::contacts(on, row);
    suffer_raider_fire(on);
}

void Car::on_update() {
    // Replaces the cruising speed that tick sets. In a pause it leaves the standstill alone.
    if (Driving && !global().pause) path_speed = road_speed();
}

void Car::on_draw(Canvas& canvas) const {
    if (!global().performanceboost) draw_shadow(canvas, *this, 1);
    draw_self(canvas);
    if (intact()) draw_selection(canvas);
}

void Car::tick() {
    constexpr double cruising_speed = 0.8;
    attract_raiders();
    path_speed = global().pause ? standstill : cruising_speed;
    // It has arrived when it reaches the pointer, which rests where the player tapped.
    if (bounds().contains(pointer())) Driving = false;
    if (activatedriving && Rotateallowed) turn_with_heading();
    if (break_down_if_spent()) end_path();
    unload();
}

void Car::take_order(Vec2 point) {
    set_out(global().gridvehicle.get(), point, road_speed());
    Rotateallowed = Driving = true;
}

void Car::draw_selection(Canvas& canvas) const {
    if (selected == 0) return;
    draw_health_bar(canvas, traits.bar);
    draw_ring(canvas, 8);
}

void RoamingCar::meet_crew(Instance& unit, const Seat& seat) {
    if (open() && commands_crew()) {
        auto& human = unit.as<HumanRecord>();
        // Set before the base handles the meeting, so the unit already has its orders whatever
        // that does with it.
        human.AIactivate = human.staybyvehicle = true;
    }
    Car::meet_crew(unit, seat);
}

void RoamingCar::deploy() {
    // The path ends first, so the car is no longer following it when it opens.
    end_path();
    show(VehicleState::open);
}

}  // namespace qx
