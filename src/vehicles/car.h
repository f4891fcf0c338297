#pragma once

#include "vehicles/ground_vehicle.h"

namespace qx {

/// A ground vehicle without a gun. Its body turns the way it drives.
class Car : public GroundVehicle {
public:
    using GroundVehicle::GroundVehicle;
    static void contacts(Contacts& on, const GroundTraits& row);

    void on_update() override;
    void on_draw(Canvas& canvas) const override;

protected:
    void tick() override;
    void take_order(Vec2 point) override;

    void draw_selection(Canvas& canvas) const;
};

/// A car that can be handed to the AI: it roams, and lets its crew out to fight when zombies are close.
class RoamingCar : public Car {
public:
    using Car::Car;

protected:
    static constexpr double alarm_range = 100;

    void meet_crew(Instance& unit, const Seat& seat) override;

    /// Whether those who touch its open doors are put under their own AI.
    virtual bool commands_crew() const { return AIcontrol; }
    bool zombie_close() const { return nearer_than(kind::zombie, alarm_range); }
    bool coast_clear() const { return farther_than(kind::zombie, alarm_range); }
    void deploy();
};

}  // namespace qx
