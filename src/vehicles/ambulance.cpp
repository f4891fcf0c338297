#include <optional>

#include "model/sprites.h"
#include "runtime/world/catalog.h"
#include "vehicles/car.h"
#include "vehicles/topics.h"

namespace qx {
namespace {

constexpr Seat medics[] = {{kind::medic, 2}};

constexpr GroundTraits ambulance_traits{
    .kind = kind::ambulance,
    .scale = {0.5, 0.5},
    .capacity = 2,
    .seats = medics,
    .looks = {spr_ambulance, spr_ambulancelights, spr_ambulancedoor, spr_ambulancebroken, spr_ambulancefire,
              spr_ambulancebare},
    .doors = {.stop_it = true},
    .zombie_marker = kind::attackmeshadowambulance,
};

/// Its lights flash from an order until it stands on the very point of the call, and meanwhile it takes nobody in.
class Ambulance final : public Car {
public:
    using Car::Car;

private:
    void tick() override {
        if (state() == VehicleState::lit && intact() && call_ == position()) show(VehicleState::closed);
        Car::tick();
    }

    void take_order(Vec2 point) override {
        Car::take_order(point);
        call_ = point;
        show(VehicleState::lit);
    }

    bool admits_crew() const override { return state() == VehicleState::closed; }

    std::optional<Vec2> call_;
};

}  // namespace

void add_ambulance(Catalog& catalog) {
    catalog.add<Ambulance>(ambulance_traits);
}

}  // namespace qx
