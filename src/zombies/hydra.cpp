/*
 * Keeps up a cycle in which shots breed more targets. A shot at a hydra drops a growth, and the
 * growth hatches into a new hydra unless it is destroyed first. Growth has no traits of its own
 * and runs on three timers, for hatching, for checking its health and for slowing down. A limit at
 * hatching keeps the cycle from swamping a slow machine.
 */
#include "runtime/world/catalog.h"
#include "zombies/topics.h"
#include "zombies/zombie.h"

namespace qx {
namespace {

constexpr Hit hydra_hits[] = {
    {kind::APCbullet, {20, 40}},
    {kind::bulletstormbullet, {10, 25}},
    {kind::MGbullet, {40, 100}},
    {kind::pistolcop, {15, 30}},
    {kind::pistolraider, {5, 15}},
    {kind::riflemilitary, {20, 40}},
    {kind::riflemilitarynopoints, {20, 40}},
    {kind::riflemilitarythrive, {20, 40}},
    {kind::rifleraider, {10, 30}},
    {kind::shotguncop, {5, 15}},
    {kind::snipermilitary, {100}},
    {kind::snipermilitarynopoints, {100}},
};

/// Shooting it makes more of it.
class Hydra : public Zombie {
public:
    using Zombie::Zombie;

    static void contacts(Contacts& on) {
        Zombie::contacts(on);
        for (const Hit& hit : hydra_hits) on(hit.kind, &Hydra::shed, hit);
        on(kind::submachine, &Hydra::shed_under_burst);
        on(kind::flame, &Hydra::catch_fire, 0.2);
    }

private:
    // The growth is made before the damage is taken, so the shot that kills a hydra sheds one as
    // well. A machine gun round sheds two, the second a little to the side.
    void shed(Instance& shot, const Hit& hit) {
        create_here(kind::mutationgrowth);
        if (shot.is(kind::MGbullet)) world().create(kind::mutationgrowth, position() + random().offset(3));
        take(shot, hit);
    }

    void shed_under_burst(Instance& shot) {
        create_here(kind::mutationgrowth);
        take_burst(shot, {1, 5});
    }
};

/// A piece shot off a hydra. It drifts to a stop and, unless it is destroyed in time, hatches.
class Growth : public Shambler {
public:
    Growth() { set_look(spr_mutationgrowth); }

    // Health and speed are set here because there is no traits table to take them from. Each timer
    // is armed once, and the health and slowing ticks then arm themselves again.
    void on_create() override {
        zombie_health = 100;
        zombie_healthhit = 10;
        set_scale(0.3);
        set_direction(random().integer(0, 360));
        set_speed(0.2);
        arm(hatch, halved_when_slow(300));
        arm(health_check, 30);
        arm(slow_down, 30);
    }

    void on_timer(int slot) override {
        switch (slot) {
            case hatch: return hatch_tick();
            case health_check: return health_tick();
            case slow_down: return slow_tick();
            default: return Shambler::on_timer(slot);
        }
    }

private:
    enum Timer { hatch, health_check, slow_down };

    // At 50 frames a second or below, with 500 zombies or more, the growth vanishes without
    // hatching. Either way it is used up.
    void hatch_tick() {
        if (fps() > 50 || world().count(kind::zombie) < 500) create_here(kind::zombiemutatedhydra);
        destroy();
    }

    // Health is looked at only on this tick, first after 30 frames and then every 60, so a growth
    // that is shot to zero may linger a moment.
    void health_tick() {
        arm(health_check, 60);
        if (zombie_health <= 0) destroy();
    }

    // From 0.2 it goes to 0.1 and then to 0, so it lies still after two ticks, about 60 frames.
    // The test keeps the speed from turning negative.
    void slow_tick() {
        arm(slow_down, 30);
        if (above(speed(), 0)) set_speed(speed() - 0.1);
    }
};

constexpr ZombieTraits hydra{.kind = kind::zombiemutatedhydra,
                             .health = plus_setting(250),
                             .look = spr_zombiehydra,
                             .body = kind::zombiedead,
                             .gait = {.start = at_setting}};

}  // namespace

void add_hydra(Catalog& catalog) {
    catalog.add<Hydra>(hydra);
    catalog.add<Growth>(kind::mutationgrowth);
}

}  // namespace qx
