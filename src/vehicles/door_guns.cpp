/*
 * Fires two guns that cool separately but share one body to aim with.
 */
#include "vehicles/door_guns.h"

#include "model/sounds.h"

namespace qx {
namespace {

constexpr double range = 300;
constexpr int pauses[] = {1, 2, 3};
constexpr Round rifle_round{
    .kind = kind::riflemilitary,
    .layer = layer::depth900,
    .speed = [](const Globals& global) { return global.ARspeed; },
    .spread = 2,
    .cooldowns = pauses,
    .report = gunner_report(sd_mgturret),
};

void shoot(Actor& chinook, Gun& gun, const Instance& target) {
    // This turns the whole helicopter, so when both guns fire in one tick the furthest target
    // decides where it ends up facing.
    chinook.head_for(target.position());
    gun.fire(chinook, rifle_round, target, chinook.in_view());
}

}  // namespace

void DoorGuns::tick(Actor& chinook, Kind enemies, bool may_fire) {
    if (const Instance* nearest = may_fire ? target_in_sight(chinook, enemies, range) : nullptr) {
        if (near_gun_.ready()) shoot(chinook, near_gun_, *nearest);
        // An enemy in sight within 300 is needed first, so there is surely one for the census to
        // find.
        if (far_gun_.ready()) shoot(chinook, far_gun_, *chinook.world().census().furthest(enemies, chinook.position()));
    }
    near_gun_.cool();
    far_gun_.cool();
}

}  // namespace qx
