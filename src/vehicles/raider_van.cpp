/*
 * Defines the raiders' van, its turret and its response to the player's weapons. Each row of
 * `van_hits` becomes a contact that leads to `take`, which lowers the health and then decides what
 * becomes of the shot. One turret serves against humans and zombies, with a different projectile
 * for each. While manned and shut, the van also keeps a marker near itself for the player's units
 * to find.
 */
#include "model/explosions.h"
#include "model/operations.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"
#include "vehicles/armed_vehicle.h"
#include "vehicles/markers.h"
#include "vehicles/topics.h"

namespace qx {
namespace {

constexpr Seat gang[] = {{kind::raiderbasic, 6}};
constexpr Colour raider_orange = Colour::rgb(255, 170, 0);

constexpr ArmedTraits van_traits{
    {
        .kind = kind::raidervan,
        .scale = {0.6, 0.65},
        .health = 500,
        .capacity = 6,
        .seats = gang,
        .looks =
            {spr_raidervan, {}, spr_raidervandoor, spr_raidervanbroken, spr_raidervanfire, spr_raidervanbrokenbare},
        .doors = {.open_delay = 4, .close_delay = 2},
        .zombie_marker = kind::attackmeshadowraidervan,
        .bar = raider_orange,
    },
    {.gun_period = {5}, .turret = spr_raiderturret, .ring = raider_orange},
};

/// What one of the player's weapons does to the van.
struct VanHit {
    Kind kind = no_kind;
    Range damage{};
    bool pierces = false;      ///< it flies on, and draws blood in every frame of contact
    bool hits_wreck = false;   ///< otherwise it passes through one
    Kind explosion = no_kind;  ///< which then does the damage
};

// A further weapon needs only a row here, since `contacts` registers them all. The flags matter
// most for wrecks: a `pistolcop` round flies through one, while an `MGbullet` is stopped by it.
constexpr VanHit van_hits[] = {
    {.kind = kind::pistolcop, .damage = {1, 3}},
    {.kind = kind::riflemilitary, .damage = {1, 5}},
    {.kind = kind::riflemilitaryhazmat, .damage = {1, 5}},
    {.kind = kind::shotguncop, .damage = {1}},
    {.kind = kind::submachine, .damage = {1}},
    {.kind = kind::snipermilitary, .damage = {50}},
    {.kind = kind::MGbullet, .damage = {30, 60}, .hits_wreck = true},
    {.kind = kind::APCbullet, .damage = {30, 60}, .hits_wreck = true},
    {.kind = kind::flame, .damage = {0.1, 1}, .pierces = true, .hits_wreck = true},
    {.kind = kind::zoeyfatshot, .damage = {200}, .pierces = true},
    {.kind = kind::rpgrocket, .explosion = kind::rpgexplosion},
    {.kind = kind::tankshell, .explosion = kind::flamexplosion},
};

/// It fires in bursts at humans and zombies alike, and the player's units take its marker for a raider.
class RaiderVan final : public ArmedVehicle {
public:
    using ArmedVehicle::ArmedVehicle;

    static void contacts(Contacts& on, const ArmedTraits& row) {
        ArmedVehicle::contacts(on, row);
        on.ignore(kind::attackmeshadowraider1);  // it counts as a raider, but is nobody
        // The row goes along with the contact, so that one method can serve all the weapons.
        for (const VanHit& hit : van_hits) on(hit.kind, &RaiderVan::take, hit);
    }

    void on_create() override {
        ++global().allowraidervan;
        ArmedVehicle::on_create();
    }

private:
    static constexpr double human_notice = 600;
    // Four short pauses against two long ones make the bursts. An even pick averages (1 + 2 + 1 +
    // 2 + 20 + 10) / 6 = 6 ticks.
    static constexpr int pauses[] = {1, 2, 1, 2, 20, 10};
    static constexpr units::Report rattle = turret_report(sd_rifle, 0.1, 0.01);
    static constexpr Round for_humans{
        .kind = kind::raidervanbullet, .speed = muzzle_speed, .cooldowns = pauses, .report = rattle};
    // `APCbullet` is in `van_hits` as well, so the van's own fresh round would count as a hit
    // without the check of `last_round` in `take`.
    static constexpr Round for_zombies{
        .kind = kind::APCbullet, .speed = muzzle_speed, .cooldowns = pauses, .report = rattle};

    void watch() override {
        ArmedVehicle::watch();
        if (!global().peacemode && manned() && shut() && within(kind::humanP, human_notice)) {
            // With the default spacing of 5, a moving van drops a new marker once the last one
            // lies farther behind than that.
            keep_marker(*this, kind::attackmeshadowraider1);
        }
    }

    void work_guns() override {
        // Cooled once per call, not once per target, because both kinds of round share this
        // cooldown. Humans are tried first.
        turret_.cool();
        engage(turret_, for_humans, kind::humanP);
        engage(turret_, for_zombies, kind::zombie);
    }

    void take_selection() override {
        if (!manned()) return;
        // Raiders are deselected before the van is selected, and only while the player has humans
        // on the map.
        if (intact() && world().exists(kind::humanPC)) deselect(game(), kind::raiderbasic);
        ArmedVehicle::take_selection();
    }

    void take(Instance& shot, const VanHit& hit) {
        // Each of its own rounds has cleared the hull before the next is fired.
        if (global().peacemode || shot.ref() == last_round || (!intact() && !hit.hits_wreck)) return;
        // Shots turned away above cost no health and are not destroyed. For the rest the draw is
        // made per contact, so a `flame` takes 0.1 to 1 in every frame that it touches the van.
        VehicleHP -= random().real(hit.damage);
        if (hit.pierces) {
            create_here(kind::humanblood1, layer::Blood);
        } else if (hit.explosion != no_kind) {
            // The explosion has a branch of its own so that the shell is handed over whole instead
            // of just being destroyed.
            set_off_shell(*this, shot, hit.explosion);
        } else {
            shot.destroy();
        }
    }

    Gun turret_;
};

}  // namespace

void add_raider_van(Catalog& catalog) {
    catalog.add<RaiderVan>(van_traits);
}

}  // namespace qx
