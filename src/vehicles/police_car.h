#pragma once

#include "vehicles/car.h"

namespace qx {

extern const GroundTraits police_car_traits;

/// Its lights flash while anyone is aboard.
class PoliceCar : public RoamingCar {
public:
    using RoamingCar::RoamingCar;

    void on_create() override;
    void on_timer(int slot) override;
    void on_update() override;

protected:
    void tick() override;

private:
    void patrol();
};

}  // namespace qx
