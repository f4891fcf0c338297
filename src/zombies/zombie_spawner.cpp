/*
 * Defines the nests that breed zombies, one table row for each kind of nest. Creation arms a
 * single timer, and each tick rearms it and raises one zombie unless the game is paused or a slow
 * machine is already full. Hits come in through the contacts of Undead and only lower health; the
 * tick is what removes a nest that has none left.
 */
#include "zombies/zombie_spawner.h"

#include "model/remove_tool.h"
#include "runtime/world/catalog.h"
#include "zombies/topics.h"

namespace qx {
namespace {

/// A slow machine gets no more zombies than this from spawners.
constexpr int slow_limit = 400;

constexpr ZombieHealth sturdy{.fixed = 1000};

constexpr ZombieSpawnerTraits spawners[] = {
    {kind::spawnerzombie, spr_spawnerzombie},
    {kind::spawnerzombiemilitary, spr_spawnerzombiemilitary, kind::zombiemilitary},
    {kind::spawnerzombiehellhound, spr_spawnerzombiehellhound, kind::zombiehellhound},
    {kind::spawnerzombieswatelite, spr_spawnerzombieswatelite, kind::zombieswatelite},
    {kind::spawnerzombieswateliteFlamer, spr_spawnerzombieswateliteFlamer, kind::zombieswateliteflame},
    {kind::spawnerzombienightfeeder, spr_spawnerzombienightfeeder, kind::zombienightfeeder},
    {kind::spawnerzombiesnow, spr_spawnerzombiesnow, kind::snowzombie},
    {.kind = kind::spawnerzombiecop, .look = spr_spawnerzombiecop, .brood = kind::zombiecop, .sluggish_fps = 50},
    {.kind = kind::spawnerzombieraider,
     .look = spr_spawnerzombieraider,
     .brood = kind::zombieraider,
     .health = sturdy,
     .scale = 1},
    {.kind = kind::spawnerzombiemedic1,
     .look = spr_spawnerzombiemedic1,
     .brood = kind::zombiemedic,
     .health = sturdy,
     .scale = 1},
};

}  // namespace

void ZombieSpawner::contacts(Contacts& on) {
    Undead::contacts(on);
    // A nuke destroys a nest outright, where Undead::take_blast would take only 10 health.
    on(kind::explosionnuke, &ZombieSpawner::destroy);
}

void ZombieSpawner::on_create() {
    zombie_health = traits_.health.under(global());
    allowflip = false;
    set_scale(traits_.scale);
    arm(breed, 60);
}

void ZombieSpawner::on_timer(int /*slot*/) {
    // Rearmed before the early return below, so breeding resumes after a pause. With the default
    // limit, 56 fps gives 120 and 55 gives 480.
    arm(breed, fps() > traits_.sluggish_fps ? 120 : 480);
    if (zombie_health <= 0) destroy();
    if (global().pause || (slow() && world().count(kind::zombie) >= slow_limit)) return;
    create_here(zombie_to_raise(*this, traits_.brood));
}

// Shields, water and generators push it as they do any zombie, but it is rooted.
void ZombieSpawner::on_end_update() {
    set_speed(0);
    end_path();
    // Puts back whatever moved it earlier in the same frame.
    move_to(previous_position());
}

void ZombieSpawner::on_press() {
    remove_by_tool(*this);
}

Kind zombie_to_raise(const Actor& source, Kind kind) {
    if (kind != no_kind) return kind;
    // The pick also stays behind in the shared choosezombie; a kind that was asked for leaves that
    // untouched.
    return source.global().choosezombie = source.random().pick(basic_zombies);
}

void add_zombie_spawners(Catalog& catalog) {
    // Taken by reference because a nest keeps a reference to its traits, and a copy made by the
    // loop would be gone after each round.
    for (const auto& traits : spawners) catalog.add<ZombieSpawner>(traits);
}

}  // namespace qx
