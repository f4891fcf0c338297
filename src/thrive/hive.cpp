/*
 * Registers a zombie spawner whose losses come from a table of shots. For each row, contacts binds
 * the shot's kind to absorb and hands the row along, and absorb then takes a random loss off the
 * health and leaves blood. A kind without a row keeps whatever ZombieSpawner binds for it.
 */
#include "runtime/world/catalog.h"
#include "thrive/topics.h"
#include "zombies/zombie_spawner.h"

namespace qx {
namespace {

// A row that names only shot and loss gets one splat and uses up the shot.
struct HiveHit {
    Kind shot;
    Range loss;
    int splats = 1;
    bool spent = true;
};

constexpr Range rifle_loss{10, 30};

/// Other shots hurt it as they do any zombie.
constexpr HiveHit hive_hits[] = {
    {kind::pistolcop, {5, 30}},
    {kind::pistolraider, {5, 30}},
    {kind::shotguncop, {1, 10}},
    {kind::submachine, {1, 5}},
    {kind::riflemilitary, rifle_loss},
    {kind::riflemilitarythrive, rifle_loss},
    {kind::riflemilitarynopoints, rifle_loss},
    {kind::riflemilitaryhazmat, rifle_loss},
    {kind::rifleraider, rifle_loss},
    {kind::MGbullet, rifle_loss},
    {kind::APCbullet, rifle_loss},
    {kind::turretshots, rifle_loss},
    {kind::snipermilitarynopoints, rifle_loss},
    {.shot = kind::snipermilitary, .loss = {100}, .splats = 5},
    {kind::zoeyfatshot, {300}},
    {.shot = kind::flame, .loss = {1}, .spent = false},
};

/// The nest of the mission maps. It is too thick for a bullet to pass through.
class Hive final : public ZombieSpawner {
public:
    using ZombieSpawner::ZombieSpawner;

    // The rows last as long as the program, so a handler may hold on to a reference to one.
    static void contacts(Contacts& on) {
        ZombieSpawner::contacts(on);
        for (const HiveHit& hit : hive_hits) on(hit.shot, &Hive::absorb, hit);
    }

private:
    void absorb(Instance& shot, const HiveHit& hit) {
        if (hit.spent) shot.destroy();
        zombie_health -= random().real(hit.loss);
        for (int splat = 0; splat < hit.splats; ++splat) create_here(kind::hiveblood, layer::Blood);
    }
};

}  // namespace

void add_hive(Catalog& catalog) {
    // At 10 to 30 a hit, it takes 34 to 100 rifle shots to wear off 1000 health.
    catalog.add<Hive>(ZombieSpawnerTraits{
        .kind = kind::spawnerzombiethrive, .look = spr_spawnerzombiethrive, .health = {.fixed = 1000}, .scale = 0.5});
}

}  // namespace qx
