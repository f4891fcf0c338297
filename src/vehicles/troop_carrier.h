#pragma once

#include "vehicles/car.h"

namespace qx {

extern const GroundTraits humvee_traits;

/// Carries a squad, and drives on with its doors open. Under AI control it roams on its watch timer.
class TroopCarrier : public RoamingCar {
public:
    using RoamingCar::RoamingCar;

protected:
    void watch() override;
    void meet_crew(Instance& unit, const Seat& seat) override;

    /// Whether a unit that touches it puts off its next watch, so that it does not drive off while the squad boards.
    virtual bool waits_for_crew() const { return shut() && has_room(); }
};

/// It stops minding its squad with its last point of health, rather than a tick later as a wreck.
class Humvee : public TroopCarrier {
public:
    using TroopCarrier::TroopCarrier;

protected:
    bool commands_crew() const override { return intact() && TroopCarrier::commands_crew(); }
    bool waits_for_crew() const override { return intact() && TroopCarrier::waits_for_crew(); }
};

}  // namespace qx
