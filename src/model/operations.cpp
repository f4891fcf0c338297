/*
 * Carries requests from one feature to another, either as timers or as flags written straight into
 * the game. A delayed request arms a slot on the controller kind that does the work, so the caller
 * needs only the slot number and a delay in frames. The immediate ones loop over the instances
 * that exist at the call, and each wider deselect function calls the narrower one first.
 */
#include "model/operations.h"

#include <cassert>

#include "model/human_record.h"
#include "model/vehicle_record.h"

namespace qx {
namespace {

// Touches only units present at the call. A vehicle created later starts from VehicleRecord's own
// default, true.
void allow_orders(Game& game, bool allowed) {
    for (auto& human : game.world.all<HumanRecord>(kind::humanPC)) human.allowmove = allowed;
    for (auto& vehicle : game.world.all<VehicleRecord>(kind::vehicles)) vehicle.allowmove = allowed;
}

}  // namespace

void placementresume(Game& game, double delay) {
    game.world.arm_all(kind::maingame, timer_slot::placementresume, delay);
}

void patrolmodeoff(Game& game, double delay) {
    game.world.arm_all(kind::maingame, timer_slot::patrolmodeoff, delay);
}

void buildanglewrap(Game& game, double delay) {
    game.world.arm_all(kind::maingame, timer_slot::buildanglewrap, delay);
}

void duskramp(Game& game, double delay) {
    game.world.arm_all(kind::maingame, timer_slot::duskramp, delay);
}

void dawnramp(Game& game, double delay) {
    game.world.arm_all(kind::maingame, timer_slot::dawnramp, delay);
}

void daynighttoggle(Game& game, double delay) {
    game.world.arm_all(kind::globalnight, timer_slot::daynighttoggle, delay);
}

void pausetoggle(Game& game, double delay) {
    game.world.arm_all(kind::globalgamepause, timer_slot::pausetoggle, delay);
}

void militiaend(Game& game, double delay) {
    game.world.arm_all(kind::jackheroabilitiesalarm, timer_slot::militiaend, delay);
}

void slotload(Game& game, int save_slot, double delay) {
    // The slot number doubles as the timer number, and load uses 5 and 6 for other work: a
    // save_slot of 5 would arm thriverestore.
    assert(save_slot >= timer_slot::first_slotload && save_slot <= timer_slot::last_slotload);
    game.world.arm_all(kind::load, save_slot, delay);
}

void thriverestore(Game& game, double delay) {
    game.world.arm_all(kind::load, timer_slot::thriverestore, delay);
}

void screenmodeload(Game& game, double delay) {
    game.world.arm_all(kind::load, timer_slot::screenmodeload, delay);
}

void suspend_placement(Game& game, double frames) {
    // With frames = 10 and calls in frames 0 to 5, the timer fires in frame 15, since each call
    // postpones it.
    game.global.Placeobject = false;
    placementresume(game, frames);
}

void stop_day_night_cycle(Game& game) {
    // Both ramps are stopped without asking which one runs, so the call fits either phase.
    for (auto& controller : game.world.all(kind::maingame)) {
        controller.stop(timer_slot::duskramp);
        controller.stop(timer_slot::dawnramp);
    }
}

void hold_units(Game& game) {
    allow_orders(game, false);
}

void free_units(Game& game) {
    allow_orders(game, true);
}

void deselect(Game& game, Kind group) {
    for (auto& instance : game.world.all(group)) instance.selected = 0;
}

void deselect_humans(Game& game) {
    deselect(game, kind::humanPC);
    deselect(game, kind::humanPCRaider);
}

void deselect_units(Game& game) {
    deselect_humans(game);
    deselect(game, kind::vehicles);
}

void deselect_everything(Game& game) {
    deselect_units(game);
    deselect(game, kind::jailer);
    // All that can be chosen for editing is also saved as a building.
    deselect(game, kind::allblocks);
}

}  // namespace qx
