/*
 * Gives the turned hazmat a fuel tank beside his health. Each shot in the table costs him some of
 * both, through take_puncture. An empty tank sets off flames and a crater, and spent health
 * removes him and counts the kill.
 */
#include "model/explosions.h"
#include "runtime/world/catalog.h"
#include "zombies/topics.h"
#include "zombies/zombie.h"

namespace qx {
namespace {

/// A hit that also damages the fuel tank.
struct Puncture {
    Hit hit;
    Range tank_loss;
    // Whether a shot of this kind that kills him leaves his body behind.
    bool leaves_body = false;
};

// Only the sniper's 120 can empty a full tank of 100 in one shot. A pistol takes 18 at most, so it
// needs six or more: five make 90, six make 108.
constexpr Puncture punctures[] = {
    {.hit = {kind::pistolcop, {5, 30}}, .tank_loss = {1, 18}, .leaves_body = true},
    {.hit = {kind::pistolraider, {5, 30}}, .tank_loss = {1, 18}, .leaves_body = true},
    {.hit = {kind::riflemilitary, {10, 30}}, .tank_loss = {1, 15}, .leaves_body = true},
    {.hit = {kind::rifleraider, {10, 30}}, .tank_loss = {1, 10}},
    {.hit = {kind::shotguncop, {1, 10}}, .tank_loss = {1, 7}},
    {.hit = {kind::snipermilitary, {100}}, .tank_loss = {1, 120}},
    {.hit = {kind::submachine, {1, 5}}, .tank_loss = {1, 8}},
};

/// A turned hazmat, who still carries his fuel.
class Flamer : public Zombie {
public:
    using Zombie::Zombie;

    static void contacts(Contacts& on) {
        Zombie::contacts(on);
        for (const Puncture& each : punctures) on(each.hit.kind, &Flamer::take_puncture, each);
    }

private:
    // The tank is dealt with before the health, so a shot that empties both still sets off the
    // fire. Death is settled here, and the kill counts whether or not a body is left.
    void take_puncture(Instance& shot, const Puncture& puncture) {
        take(shot, puncture.hit);
        if (shot.is(kind::submachine)) set_speed(reeling_speed);
        blowupchance -= random().real(puncture.tank_loss);
        if (blowupchance <= 0) {
            burst_into_flames(*this);
            create_here(kind::craterflameexplode);
        }
        if (zombie_health > 0) return;
        destroy();
        ++global().zombieskilled;
        if (puncture.leaves_body) create_here(traits_.body);
    }

    double blowupchance = 100;  ///< what is left of the tank
};

constexpr ZombieTraits flamer{.kind = kind::zombieswateliteflame,
                              .health = plus_setting(200),
                              .scale = {0.4, 0.4},
                              .look = spr_zombieswateliteflame,
                              .burning_look = spr_zombieswateliteflame,
                              .body = kind::zombiedeadflamer,
                              .gait = {.start = at_setting}};

}  // namespace

void add_flamer(Catalog& catalog) {
    catalog.add<Flamer>(flamer);
}

}  // namespace qx
