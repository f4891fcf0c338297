/*
 * Builds two officers from one row: a gunner who runs on plain Unit and his traits, and a shield
 * bearer who does his harm by touch. The shield bearer's row replaces the weapon and the wounds,
 * and his class replaces what happens in a contact with a zombie. Both shots of the gun are
 * variations of one common shot.
 */
#include "model/sounds.h"
#include "model/sprites.h"
#include "model/zombie_record.h"
#include "runtime/world/catalog.h"
#include "units/common/regular.h"
#include "units/common/unit.h"
#include "units/services/armour.h"
#include "units/services/topics.h"

namespace qx::units {
namespace {

/// Never fires. He wears down and shoves back whatever zombie touches him, and cannot be bitten.
class ShieldBearer : public Unit {
public:
    using Unit::Unit;

protected:
    void zombie_fire_tick() override {
        Unit::zombie_fire_tick();
        // With no zombie within 10, the picture left by the base tick stands.
        if (!nearer_than(kind::zombie, 10)) return;
        animation = weapon().frame + 1;
        // Chosen again at each tick with a zombie within 10: nearer than 3 he pushes, and from 3
        // up to 10 he gets his ordinary sheet back.
        set_sprite(nearer_than(kind::zombie, 3) ? Sheet<4>{spr_swateliteshieldpush} : traits.look.body);
    }

    void meet_zombie(Instance& other) override {
        // Unit::meet_zombie is not called from here, so whatever the base does in a contact, the
        // bite included, does not happen to him.
        if (!open_to_bite()) return;
        start_dripping();
        // Each contact costs him 0.5 and the zombie 5. From these alone his 250 health lasts 500
        // contacts, in which he deals 2500.
        human_hp -= 0.5;

        auto& zombie = other.as<ZombieRecord>();
        zombie.zombie_healthhit -= 1;
        zombie.zombie_health -= 5;
        zombie.set_speed(-0.3);
    }
};

// What both sides have in common. A change here reaches the shots at zombies and at humans alike,
// since each sets just one field of its own.
constexpr Shot smg_shot{
    .range = 75,
    .volley = {.projectile = kind::submachine, .speed = &MapGlobals::smgspeed},
    .cooldown = {1, 4},
    .reloaded_at = 50,
    .report = {sd_SMG, 0.3},
};

constexpr Weapon smg{
    .at_zombies = varied(smg_shot, [](Shot& shot) { shot.cools_within = 300; }),
    .at_humans = varied(smg_shot, [](Shot& shot) { shot.held_beside_blocks = true; }),
    .magazine = {60},
    .faces_zombies_within = 150,
    .from_zombies = keep_distance({25, 50}, 50),
    .from_humans = keep_distance({50, 100}, 149),
};

// Gives no shot for either side, just a pose, a facing distance and movement. With .frame = 2 the
// raised shield is frame 3, the last of the Sheet<4>.
constexpr Weapon riot_shield{
    .frame = 2,
    .faces_zombies_within = 300,
    .from_zombies = {{{Band::stop_beyond, {12.5, 25}},
                      {Band::stand_facing_within, {12.5, 25}},
                      {Band::walk_beyond, {24}}}},
    .from_humans = close_in_to(50),
};

constexpr UnitTraits smg_officer = varied(regular, [](UnitTraits& row) {
    row.kind = kind::swatelitesmg;
    row.zombie = kind::zombieswatelite;
    row.health = {.full = 250};
    row.look.body = Sheet<4>{spr_swatelite};
    row.look.infected = Sheet<4>{spr_swateliteinfected};
    row.look.block = spr_greyblock;

    row.timers.zombie_fire = every(9, 12).when_slow(5, 7);
    row.timers.human_fire = every(5).when_outside(25).times_frame_factor();
    row.timers.human_ai = row.timers.human_ai.times_frame_factor();
    row.human_ticks = {.take_name = true};

    row.weapon = smg;
    row.bite = {.damage = 1, .taint = Bite::Taint::any_touch};
    row.wounds = through_light_armour;
    row.command.label.at_any_zoom = true;
    row.spawner = kind::spawnerswat;
    row.crew_vehicle = kind::swatvan;
});

// Keeps the gunner's health, timers, spawner and van. A raider's rifle bullet costs him {1, 2}
// where it costs the gunner {10, 20}.
constexpr UnitTraits shield_officer = varied(smg_officer, [](UnitTraits& row) {
    row.kind = kind::swatelite;
    row.weapon = riot_shield;
    row.wounds = through_heavy_armour;
});

}  // namespace

void add_swat(Catalog& catalog) {
    catalog.add<Unit>(smg_officer);
    catalog.add<ShieldBearer>(shield_officer);
}

}  // namespace qx::units
