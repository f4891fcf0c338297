/*
 * Flies the helicopter by two flags: land says whether it should be down, and airsupport whether
 * it hovers with its guns at work. Orders, presses and timers set them, and on_update turns land
 * into climbing or sinking. The upkeep timer does the slower work: zombie damage, heading and the
 * wreck. People board by touch while the door is shut, and leave through the panel once it is
 * open.
 */
#include "vehicles/chinook.h"

#include "gui/styles.h"
#include "model/footing.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"
#include "vehicles/topics.h"

namespace qx {
namespace {

// Slot 3 is left free because CrewedVehicle keeps late_selection there; a case for it here would
// swallow the delayed selection.
enum Timer {
    upkeep_timer = 0,
    zombie_guns = 1,
    raider_guns = 2,
    ready_timer = 4,
    rotor_sound = 5,
    drop_window = 6,
    reselection = 7,
    read_air_support = 8,
    air_support_on = 9,
    air_support_off = 10,
    after_load = 11,
};

// The order is that in which one of each kind gets out. A new Chinook carries 10 + 5 + 1 = 16.
// Twelve rows fill Crew::most_kinds, so a thirteenth needs that raised first.
constexpr Seat seats[] = {
    {kind::cop},
    {kind::copshotgun},
    {kind::military, 10},
    {kind::militarysniper, 5},
    {kind::militaryheavyrpg},
    {kind::militaryrifle},
    {kind::hazmat},
    {kind::swatelite},
    {kind::swatelitesmg},
    {kind::medic, 1},
    {kind::civilian},
    {kind::firefighter},
};

constexpr int capacity = 55;
constexpr int exit_scatter = 10;
constexpr int tick_period = 10;
constexpr double rotor_step = 0.1;
constexpr double air_speed = 2;

}  // namespace

Chinook::Chinook() : CrewedVehicle(seats, ready_timer) {
    set_look(spr_chinook);
}

void Chinook::contacts(Contacts& on) {
    CrewedVehicle::contacts(on);
    suffer_raider_fire(on);
    for (const Seat& seat : seats) on(seat.kind, &Chinook::meet_unit, seat.kind);
    on(kind::attackmeshadow, &Chinook::shed_marker);
    on(kind::block, &Chinook::shove_block);
    on.ignore(kind::water);  // a block, but not one that gives way
}

void Chinook::on_create() {
    VehicleHP = 400;
    worn_by_zombies = false;
    activatedriving = true;
    airframe_.spin(1);
    for (const int slot : {upkeep_timer, zombie_guns, raider_guns, rotor_sound, air_support_on}) arm(slot, 30);
    if (placed_on_water(*this)) destroy();
    if (origin() == Origin::load) {
        // What lies under it is known only once the load has given it its angle and scale.
        land = false;
        arm(after_load, 1);
    }
}

void Chinook::on_timer(int slot) {
    switch (slot) {
        case upkeep_timer: return upkeep();
        case zombie_guns: return work_guns(slot, kind::zombie, true);
        case raider_guns: return work_guns(slot, kind::raiderbasic, !global().peacemode);
        case rotor_sound: return sound_rotor();
        case drop_window: dropping_ = false; return;
        case reselection: selected = 1; return;
        // airsupport is read 10 frames after the press and changed 10 frames later still, so a
        // press takes 20 frames to show.
        case read_air_support: return arm(airsupport ? air_support_off : air_support_on, 10);
        case air_support_on: airsupport = true; return;
        case air_support_off: airsupport = false; return;
        case after_load: return stand_or_hover();
        default: return CrewedVehicle::on_timer(slot);
    }
}

void Chinook::on_right_press() {
    if (vehicledestroyed) return;
    land = true;
    // The same click deselects everything on the desktop.
    arm(reselection, 10);
}

void Chinook::on_update() {
    panel_.update(*this);
    if (land) {
        come_down();
    } else {
        fly();
    }
    // Somebody is left aboard to fly it, unless the last few all leave together.
    if (dropping_ && land && door_open_ && occupied > 1) crew.let_out_one_of_each(exit_scatter, kind::civilian);
}

void Chinook::on_draw(Canvas& canvas) const {
    airframe_.draw(canvas);
    if (selected != 0) draw_ring(canvas, 20);
    canvas.text(to_text(occupied), position(), {.font = GUImenu, .align = Align::centre, .valign = VAlign::middle});
    draw_health_bar(canvas, Colour::rgb(76, 255, 0));
}

void Chinook::set_door(bool open) {
    // A wreck refuses, or its destroyed sprite would be replaced by a whole one.
    if (vehicledestroyed) return;
    door_open_ = open;
    set_sprite(open ? spr_chinookdoor : spr_chinook);
}

void Chinook::release(Kind unit) {
    const auto scatter = [this] { return static_cast<double>(random().integer(-exit_scatter, exit_scatter)); };
    if (crew.let_out(unit, {scatter(), scatter()})) audio().play(sd_dropoff);
    global().selected = false;
}

// Opens a window of 60 frames in which each on_update lets out one of each kind but civilians,
// while land is set and the door is open. The first crew of 16 leaves as 3, then 2 four times,
// then 1 four times, and one soldier stays aboard.
void Chinook::drop_all() {
    audio().play(sd_dropoff);
    dropping_ = true;
    arm(drop_window, 60);
}

void Chinook::toggle_air_support() {
    arm(read_air_support, 10);
}

void Chinook::take_selection() {
    if (intact()) claim_selection();
    if (!vehicledestroyed) selected = 1;
}

// airsupport must go off here, since upkeep ends the path of a flying Chinook while it is on. fly
// holds path_speed at 0 until full height, so the journey waits for the climb.
void Chinook::take_order(Vec2 point) {
    set_out(global().gridairvehicle.get(), point, 0);
    land = airsupport = false;
    set_door(false);
}

// A save does not say whether it was flying. Over water it must have been, and to stand it there would sink it.
void Chinook::stand_or_hover() {
    land = touching(kind::water) == nullptr;
    if (!land) airframe_.start_aloft();
}

void Chinook::come_down() {
    path_speed = 0;
    airframe_.descend();
    if (airframe_.on_ground()) airframe_.spin(-rotor_step);
}

void Chinook::fly() {
    if (!airframe_.spun_up()) airframe_.spin(rotor_step);
    airframe_.climb();
    path_speed = 0;
    if (airframe_.at_full_height()) path_speed = global().pause ? standstill : air_speed;
}

void Chinook::upkeep() {
    constexpr double claw_reach = 5;
    arm(upkeep_timer, tick_period);
    attract_raiders();
    // At 5 a run, 400 health lasts 80 runs, or 800 frames.
    if (standing() && nearer_than(kind::zombie, claw_reach)) VehicleHP -= 5;
    if (!land && airsupport) end_path();
    // With air support on, the heading is left to the door guns, which turn the whole helicopter
    // to aim.
    if (!land && !airsupport && airframe_.spun_up()) turn_with_heading();
    // This repeats on each upkeep of a wreck, so the crew keeps leaving, one of each kind every 10
    // frames.
    if (!intact()) lie_wrecked();
}

void Chinook::lie_wrecked() {
    vehicledestroyed = land = true;
    airsupport = door_open_ = false;
    selected = 0;
    end_path();
    set_sprite(spr_chinookdestroyed);
    crew.let_out_one_of_each(exit_scatter);
}

void Chinook::work_guns(int slot, Kind enemies, bool hostile) {
    arm(slot, tick_period);
    // The tick is made even when fire is withheld, because the guns cool there. Both gun timers
    // share guns_, so each gun cools twice in 10 frames.
    guns_.tick(*this, enemies, hostile && airsupport && intact() && !global().pause);
}

void Chinook::sound_rotor() {
    arm(rotor_sound, 20);
    if (!airframe_.spun_up()) return;
    audio().play(SD_helicopter);
    audio().set_gain(SD_helicopter, 0.5);
}

void Chinook::meet_unit(Instance& unit, Kind counted_as) {
    if (!land || vehicledestroyed) return;
    // An open door is for leaving only: pushing people off keeps those just dropped from boarding
    // again.
    if (door_open_) {
        const Vec2 away = away_from(*this, unit);
        unit.move_by({away.x * random().integer(1, 2), away.y * random().integer(1, 2)});
    } else if (occupied < capacity && (counted_as != kind::civilian || global().loadcivilians)) {
        crew.board(unit, counted_as);
    }
}

void Chinook::shed_marker(Instance& marker) {
    if (!land) marker.destroy();
}

void Chinook::shove_block(Instance& block) {
    if (standing()) shove(*this, block);
}

void add_chinook(Catalog& catalog) {
    catalog.add<Chinook>(kind::chinook);
}

}  // namespace qx
