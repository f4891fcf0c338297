#pragma once

#include "model/colours.h"
#include "vehicles/crew.h"
#include "vehicles/vehicle.h"

namespace qx {

/// A vehicle with a crew, which the player selects with a press and sends off with a tap.
class CrewedVehicle : public Vehicle {
public:
    static void contacts(Contacts& on);

    void on_timer(int slot) override;
    void on_press() override;
    void on_tap() override;

    Crew crew;
    bool vehicledestroyed = false;
    bool activatedriving = false;  ///< false just after a press, so that the tap that selects it does not send it

protected:
    static constexpr int late_selection = 3;  ///< a timer slot

    /// `ready_slot` is the timer that ends the wait after a press.
    CrewedVehicle(std::span<const Seat> seats, int ready_slot)
        : crew(*this, seats, occupied), ready_slot_(ready_slot) {}

    /// Called by a press, once all vehicles are deselected.
    virtual void take_selection() = 0;
    virtual void take_order(Vec2 point) = 0;
    virtual bool hears_taps() const { return global().Placeobject; }

    /// Becomes the one selected unit a moment from now, when the press is over for everyone under the pointer.
    void claim_selection();
    void attract_raiders() const;
    void draw_health_bar(Canvas& canvas, Colour full) const;
    void draw_ring(Canvas& canvas, double radius, Colour ring = colour::ring_green) const;

private:
    void take_blast() { VehicleHP -= 2; }

    int ready_slot_;
};

}  // namespace qx
