/*
 * Works out what a moving zombie does when it bumps into something: it stops, steps back, turns
 * about or trades blows. Doors, walls and borders share one turn, which is taken only while
 * allowflip is set and clears it, so a zombie in lasting contact does not spin in every frame. The
 * allow_turn timer sets the flag again. Bites and reeling set zombiestopmoving, which keeps a
 * subclass from restoring the walking speed until the release timer clears it.
 */
#include "zombies/shambler.h"

#include "model/footing.h"
#include "model/obstacle_record.h"
#include "model/remove_tool.h"
#include "model/vehicle_record.h"
#include "model/world_borders.h"
#include "runtime/world/contacts.h"

namespace qx {
namespace {

// Roughly a reversal: a heading of 90 becomes one between 250 and 290.
constexpr Range about_turn{160, 200};
constexpr int quick_turn_delay = 10;

}  // namespace

void Shambler::contacts(Contacts& on) {
    Undead::contacts(on);
    on(kind::humanPC, &Shambler::stop_to_bite);
    on(kind::door, &Shambler::meet_door);
    on(kind::block, &Shambler::meet_block);
    on(kind::vehicles, &Shambler::meet_vehicle);
    for (const Kind border : world_borders) on(border, &Shambler::meet_border);
}

void Shambler::on_timer(int slot) {
    if (slot == release) zombiestopmoving = false;
    if (slot == allow_turn) {
        // It rearms itself, so a turn comes back every 60 ticks even without a bump; a turn at a
        // door or border shortens that wait to 10.
        arm(allow_turn, 60);
        allowflip = true;
    }
}

void Shambler::on_hold() {
    remove_by_tool_in_free_play(*this);
}

void Shambler::reel() {
    zombiestopmoving = true;
    set_speed(reeling_speed);
}

void Shambler::stop_to_bite() {
    set_speed(0);
    zombiestopmoving = true;
    arm(release, 30);
}

void Shambler::meet_block(ObstacleRecord& block) {
    set_speed(0);
    // A block with no health left only halts it for the moment, with no step back and no turn.
    if (block.wall_health <= 0) return;
    stop_at(block);
    turn_by({-270, 270});
}

bool Shambler::rebound(const Instance& border) {
    step_back_from(*this, border, 1);
    return turn_by(about_turn);
}

void Shambler::meet_border(Instance& border) {
    if (rebound(border)) arm(allow_turn, quick_turn_delay);
}

void Shambler::meet_door(Instance& door) {
    stop_at(door);
    if (turn_by(about_turn)) arm(allow_turn, quick_turn_delay);
}

void Shambler::stop_at(const Instance& obstacle) {
    end_path();
    set_speed(0);
    step_back_from(*this, obstacle, 0.1);
}

bool Shambler::turn_by(Range degrees) {
    // A pause leaves allowflip as it is, so the turn is still there afterwards.
    if (!allowflip || global().pause) return false;
    face(image_angle() + random().real(degrees));
    allowflip = false;
    return true;
}

void Shambler::meet_vehicle(VehicleRecord& vehicle) {
    end_path();
    if (vehicle.worn_by_zombies) trade_blows(vehicle);
    if (vehicle.VehicleHP > 0) give_way(vehicle);
    if (zombie_health > 0) return;
    destroy();
    ++global().zombieskilled;
}

void Shambler::trade_blows(VehicleRecord& vehicle) {
    vehicle.VehicleHP -= vehicle.Driving ? 0.4 : 0.01;
    if (!vehicle.Driving) return;
    // Contact 1 finds 0, strikes for 50 and leaves 4; contacts 2 to 5 count down to 0, and contact
    // 6 strikes again. SMG hits lower the same counter.
    if (createblood <= 0) {
        createblood = 5;
        bleed();
        zombie_health -= 50;
    }
    --createblood;
}

void Shambler::give_way(const VehicleRecord& vehicle) {
    // It is never nudged towards the people who stand by the vehicle.
    constexpr double bystander_range = 60;
    const Vec2 previous = previous_position();
    move_to(previous);
    if (within(kind::humanPC, bystander_range)) return;
    edge_away(*this, vehicle);
    // The step away from the vehicle may itself have brought it near people, so the range is
    // tested again and the step undone.
    if (within(kind::humanPC, bystander_range)) move_to(previous);
}

}  // namespace qx
