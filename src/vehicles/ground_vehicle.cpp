/*
 * Drives a ground vehicle's doors, boarding and decay from timers and contacts, with a traits row
 * supplying the numbers and pictures. All of them meet in state_, which changes only through show.
 * A right press starts the doors, whose state then decides who may board or get out. The regular
 * tick is left to the derived class, which has break_down_if_spent and unload to call from it.
 */
#include "vehicles/ground_vehicle.h"

#include "model/footing.h"
#include "model/human_record.h"
#include "runtime/world/contacts.h"
#include "vehicles/markers.h"

namespace qx {
namespace {

constexpr int tick_period = 5;
constexpr int boarding_wait = 280;
constexpr int wreck_stage = 3600;

}  // namespace

SpriteId VehicleLooks::of(VehicleState state) const {
    // The list must keep the order of VehicleState, whose value is the index.
    return std::array{closed, lit, open, broken, burning, bare}[static_cast<std::size_t>(state)];
}

GroundVehicle::GroundVehicle(const GroundTraits& row) : CrewedVehicle(row.seats, ready_timer), traits(row) {
    set_look(row.looks.closed);
}

void GroundVehicle::contacts(Contacts& on, const GroundTraits& row) {
    CrewedVehicle::contacts(on);
    for (const Seat& seat : row.seats) on(seat.kind, &GroundVehicle::meet_crew, seat);
    on(kind::attackmeshadow, &GroundVehicle::shed_marker);
    on(kind::block, &GroundVehicle::back_out_of);
    on(kind::furnitureP, &GroundVehicle::back_out_of);
}

void GroundVehicle::on_create() {
    roll_out();
    set_scale(traits.scale);
    arm(watch_timer, first_tick);
    stoppushing = origin() == Origin::load;
    if (placed_on_water(*this)) destroy();
}

void GroundVehicle::roll_out() {
    VehicleHP = traits.health;
    head_as_parked();
    arm(tick_timer, first_tick);
}

void GroundVehicle::on_timer(int slot) {
    switch (slot) {
        // The timer is armed again before the call, so a derived tick need not do it. The same
        // holds for watch.
        case tick_timer: arm(tick_timer, tick_period); return tick();
        case watch_timer: arm(watch_timer, traits.watch_period); return watch();
        case boarding_timer: getoutvehicle = true; return;
        // A wreck is broken at first, burning after 3600 frames and bare after 7200.
        case burn_timer: arm(burn_out_timer, wreck_stage); return show(VehicleState::burning);
        case burn_out_timer: return show(VehicleState::bare);
        case door_timer: return work_doors();
        case open_timer: return open_doors();
        case close_timer: return show(VehicleState::closed);
        default: return CrewedVehicle::on_timer(slot);
    }
}

bool GroundVehicle::set_field(std::string_view name, double value) {
    if (name != "open") return CrewedVehicle::set_field(name, value);
    // No close timer is armed here, so the doors stay open until someone works them.
    show(value != 0 ? VehicleState::open : VehicleState::closed);
    return true;
}

void GroundVehicle::watch() {
    if (manned() && state_ == traits.marked_while && within(kind::zombie, global().aggrorange)) {
        keep_marker(*this, traits.zombie_marker);
    }
    // The first watch comes 30 frames after creation and ends the time in which back_out_of may
    // move the vehicle. A loaded one has the flag from the start, so it keeps its place.
    stoppushing = true;
}

void GroundVehicle::meet_crew(Instance& unit, const Seat& seat) {
    if (!getoutvehicle) {
        unit.as<HumanRecord>().weaponchoice = seat.weaponchoice;
        shove(*this, unit);
    } else if (admits_crew() && intact() && has_room()) {
        crew.board(unit, seat.kind);
    }
}

void GroundVehicle::take_selection() {
    if (intact() && manned() && world().exists(kind::humanPC)) claim_selection();
    if (!world().exists(kind::humanP)) selected = 1;
}

void GroundVehicle::show(VehicleState next) {
    // The comparison relies on the order of VehicleState: closed, lit and open come before broken.
    // A door timer still running when the vehicle is wrecked therefore changes nothing.
    if (next == state_ || (vehicledestroyed && next < VehicleState::broken)) return;
    state_ = next;
    set_sprite(traits.looks.of(next), 0);
}

bool GroundVehicle::break_down_if_spent() {
    if (intact() || vehicledestroyed) return false;
    // This flag makes the change happen once. Without it each later call would start the burn
    // timer afresh.
    vehicledestroyed = true;
    Driving = false;
    show(VehicleState::broken);
    bar_boarding();
    arm(burn_timer, wreck_stage);
    return true;
}

void GroundVehicle::unload() {
    if (shut() || !crew.let_out_one_of_each(exit_scatter)) return;
    selected = 0;
    // Each departure starts the 280 frames again, so boarding resumes only that long after the
    // last one. Otherwise the crew would climb back in as soon as the doors shut.
    if (open()) bar_boarding();
}

void GroundVehicle::bar_boarding() {
    getoutvehicle = false;
    arm(boarding_timer, boarding_wait);
}

void GroundVehicle::work_doors() {
    // The direction is chosen from the state at this moment, and a wreck, neither shut nor open,
    // gets no timer. With the default delay the doors open 1 + 30 = 31 frames after the click.
    if (shut()) arm(open_timer, traits.doors.open_delay);
    if (open()) arm(close_timer, traits.doors.close_delay);
}

void GroundVehicle::open_doors() {
    if (traits.doors.stop_it) end_path();
    show(VehicleState::open);
}

void GroundVehicle::shed_marker(Instance& marker) {
    if (state_ != traits.marked_while) marker.destroy();
}

// A new vehicle hops off what it was placed on, and is given up if that takes too long.
void GroundVehicle::back_out_of(Instance& obstacle) {
    constexpr double hop = 10;
    constexpr int most_hops = 20;
    if (stoppushing) return;
    step_back_from(*this, obstacle, hop);
    if (++destroyme == most_hops) destroy();
}

}  // namespace qx
