// The vehicles that stand about on the mission maps.

#include <utility>

#include "runtime/world/catalog.h"
#include "thrive/topics.h"
#include "vehicles/police_car.h"
#include "vehicles/troop_carrier.h"

namespace qx {
namespace {

/// A `Base` that the player can neither select, remove, open nor send anywhere.
template <class Base>
class Abandoned : public Base {
public:
    using Base::Base;

    void on_press() override {}
    void on_right_press() override {}
    void on_tap() override {}
};

/// Its doors never shut, so nobody boards it.
class EmptyPoliceCar final : public Abandoned<PoliceCar> {
public:
    using Abandoned::Abandoned;

    static void contacts(Contacts& on, const GroundTraits& row) {
        PoliceCar::contacts(on, row);
        on.ignore(kind::block);
    }

    void on_create() override {
        Abandoned::on_create();
        show(VehicleState::open);
    }

    void on_update() override {
        Abandoned::on_update();
        show(intact() ? VehicleState::open : VehicleState::bare);
    }
};

/// Makes one dash at the zombies, with a few soldiers who will need fetching. Unless its map says so it stays parked.
class ChargingHumvee final : public Abandoned<Humvee> {
public:
    using Abandoned::Abandoned;

    /// The field "charges" sets it off at some time in the first minutes.
    bool set_field(std::string_view name, double value) override {
        if (name != "charges") return Abandoned::set_field(name, value);
        if (value != 0) arm(roam_timer, random().real(60, 10'000));
        return true;
    }

    void on_timer(int slot) override {
        if (slot != roam_timer) return Abandoned::on_timer(slot);
        const Instance* target = nearest(kind::zombie);
        if (target == nullptr || !std::exchange(doonce, false)) return;
        set_out(global().gridvehicle.get(), target->position(), road_speed());
    }

private:
    bool doonce = true;
};

constexpr Seat empty_seats[] = {{kind::cop}, {kind::copshotgun}};
constexpr Seat stranded_squad[] = {{kind::militarythrive, 3}};

GroundTraits copy_as(Kind kind, GroundTraits row) {
    row.kind = kind;
    return row;
}

}  // namespace

void add_abandoned_vehicles(Catalog& catalog) {
    GroundTraits police_car = copy_as(kind::copcarthrive, police_car_traits);
    police_car.seats = empty_seats;
    police_car.looks.broken = police_car.looks.burning = police_car.looks.bare;
    catalog.add<EmptyPoliceCar>(police_car);

    catalog.add<Abandoned<Humvee>>(copy_as(kind::militarytruckthrive, humvee_traits));

    GroundTraits charger = copy_as(kind::militarytruckthrivedrive, humvee_traits);
    charger.health = 40;
    charger.seats = stranded_squad;
    catalog.add<ChargingHumvee>(charger);
}

}  // namespace qx
