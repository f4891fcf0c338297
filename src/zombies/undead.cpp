/*
 * Settles what shots, blasts and obstacles do to a zombie on contact, and what it does to them.
 * Plain shots share one table and one handler, take, while SMG rounds, fire, shells and obstacles
 * have handlers of their own. The hit handlers lower zombie_health and may draw blood, but leave
 * it to the subclasses to act on health that has run out.
 */
#include "zombies/undead.h"

#include "model/explosions.h"
#include "model/obstacle_record.h"
#include "model/remove_tool.h"
#include "runtime/world/contacts.h"

namespace qx {
namespace {

// A row that names no fate is spent on impact, even while penetrate is set.
constexpr Hit zombie_hits[] = {
    {kind::pistolcop, {15, 30}, ShotFate::spent_unless_penetrating},
    {kind::shotguncop, {5, 25}, ShotFate::spent_unless_penetrating},
    {kind::riflemilitary, {20, 50}},
    {kind::riflemilitarythrive, {20, 40}},
    {kind::riflemilitarynopoints, {20, 40}},
    {kind::riflemilitaryhazmat, {20, 40}},
    {kind::riflemilitarybig, {25, 100}},
    {kind::turretshots, {15, 30}},
    {kind::rifleraider, {10, 30}},
    {kind::pistolraider, {5, 15}},
    {kind::semiautorifleraider, {30, 60}},
    {kind::MGbullet, {40, 100}},
    {kind::APCbullet, {40, 100}},
    {kind::snipermilitary, {100}, ShotFate::passes},
    {kind::snipermilitarynopoints, {100}, ShotFate::passes},
    {kind::sniperzoey, {100}, ShotFate::passes},
    {kind::bulletstormbullet, {10, 20}, ShotFate::passes},
    {kind::zoeyfatshot, {200}, ShotFate::passes},
};

}  // namespace

void Undead::contacts(Contacts& on) {
    take_hits(on, zombie_hits);
    on(kind::submachine, &Undead::take_smg_round);
    on(kind::flame, &Undead::catch_fire, 1.0);
    on(kind::explosionnuke, &Undead::take_blast);
    on(kind::tankshell, &Undead::set_off, kind::tankshellexplosion);
    on(kind::rpgrocket, &Undead::set_off, kind::rpgexplosion);
    on(kind::grenadebomb, &Undead::stop_grenade);
    on(kind::generator, &Undead::drain);
    on(kind::barbwire, &Undead::trample);
    on(kind::barbwire1, &Undead::trample);
}

void Undead::take_hits(Contacts& on, std::span<const Hit> hits) {
    for (const Hit& hit : hits) on(hit.kind, &Undead::take, hit);
}

void Undead::on_pointer_enter() {
    remove_by_sweep(*this);
}

void Undead::take(Instance& shot, const Hit& hit) {
    const bool passes =
        hit.shot == ShotFate::passes || (hit.shot == ShotFate::spent_unless_penetrating && global().penetrate);
    if (!passes) shot.destroy();
    bleed();
    zombie_health -= random().real(hit.loss);
}

void Undead::catch_fire(Instance& /*flame*/, double loss) {
    zombie_health -= loss;
    // The flag outlasts the contact: Zombie::burn_tick goes on taking health after the flame has
    // gone.
    onfire = true;
}

void Undead::bleed() {
    create_here(kind::zombieblood1);
}

void Undead::take_burst(Instance& shot, Range loss) {
    reel();
    shot.destroy();
    // From 0 the first hit gives -1, bleeds and sets 10; hits 2 to 10 count down to 1, and hit 11
    // bleeds again. Blows from a driven vehicle change the same counter.
    if (--createblood <= 0) {
        createblood = 10;
        bleed();
    }
    zombie_health -= random().real(loss);
}

// Virtual, so that a kind can set its own odds without repeating the handling of the round.
bool Undead::head_shot() {
    return random().one_in(5);
}

void Undead::take_smg_round(Instance& shot) {
    take_burst(shot, {3, 7});
    // This comes on top of the loss from the burst, so a head shot costs between 103 and 107.
    if (head_shot()) zombie_health -= 100;
}

void Undead::take_blast() {
    zombie_health -= 10;
    // Health of 10 falls to 0 and draws blood, while 11 falls to 1 and does not.
    if (zombie_health < 1) bleed();
}

void Undead::set_off(Instance& shell, Kind blast) {
    set_off_shell(*this, shell, blast);
}

void Undead::stop_grenade(Instance& grenade) {
    // The grenade is only halted here and stays in the world.
    grenade.set_speed(0);
}

void Undead::drain(Instance& generator) {
    // Each contact takes 1, so several zombies at one generator wear it down faster.
    generator.as<ObstacleRecord>().generatorhp -= 1;
}

void Undead::trample(Instance& wire) {
    wire.destroy();
}

}  // namespace qx
