/*
 * Defines the unseen markers that draw fire or zombies, and registers each kind with the catalog.
 * Movement and lifetime come from `Marker`: every 30 frames it jumps to the nearest host in reach,
 * or goes if there is none and `outlasts_host` is unset, and the life timer ends it in any case.
 * Two of the classes here add what bullets do to a marker. The rest is data in `MarkerTraits`, so
 * a plain marker needs only a row.
 */
#include "units/common/markers.h"

#include "model/human_record.h"
#include "model/obstacle_record.h"
#include "model/zombie_record.h"
#include "runtime/world/catalog.h"
#include "units/common/marker.h"

namespace qx::units {
namespace {

/// Has the player's side shoot at an infected civilian. Most bullets pass on to the civilian.
class ScreeningMarker : public Marker<ZombieRecord> {
public:
    using Marker::Marker;

    // The first two bullets end at the marker, while the third draws blood here and flies on.
    // Touching a generator costs it 1 health per contact.
    static void contacts(Contacts& on) {
        on(kind::semiautorifleraider, &ScreeningMarker::stop_bullet);
        on(kind::riflemilitarybig, &ScreeningMarker::stop_bullet);
        on(kind::sniperzoey, &ScreeningMarker::bleed);
        on(kind::generator, &ScreeningMarker::wear_down);
        on(kind::chinook, &ScreeningMarker::destroy);
    }

private:
    void stop_bullet(Instance& bullet) {
        bullet.destroy();
        bleed();
    }
    void bleed() { create_here(kind::zombieblood1); }
    void wear_down(ObstacleRecord& generator) { generator.generatorhp -= 1; }
};

/// Has raiders shoot at a vehicle or a tower.
class RaiderTargetMarker : public Marker<HumanRecord> {
public:
    explicit RaiderTargetMarker(const MarkerTraits& traits) : Marker(traits) { stophere = true; }

    void on_outside_room() override { destroy(); }
};

/// Has the player's side shoot at a raider van. It stops the heavier bullets, as a raider would.
class RaiderVanMarker : public Marker<HumanRecord> {
public:
    explicit RaiderVanMarker(const MarkerTraits& traits) : Marker(traits) { AIcontrol = AIactivate = true; }

    static void contacts(Contacts& on) {
        on(kind::MGbullet, &RaiderVanMarker::meet_bullet, Range{30, 60});
        on(kind::APCbullet, &RaiderVanMarker::meet_bullet, Range{30, 60});
        on(kind::riflemilitarybig, &RaiderVanMarker::meet_bullet, Range{30, 80});
        on(kind::riflemilitaryhazmat, &RaiderVanMarker::meet_hazmat_bullet);
    }

private:
    // In peace mode the bullet is left alone, so it passes through the marker.
    void meet_bullet(Instance& bullet, Range damage) {
        if (!global().peacemode) stop_bullet(bullet, damage);
    }

    // Eradication hurts even in peace mode. If it holds outside peace mode, both passes run and
    // one bullet costs 20 to 90 instead of 10 to 45.
    void meet_hazmat_bullet(Instance& bullet) {
        for (const bool hurts : {!global().peacemode, global().eradicate}) {
            if (!hurts) continue;
            stop_bullet(bullet, {10, 45});
            if (human_hp <= 0) destroy();
        }
    }

    void stop_bullet(Instance& bullet, Range damage) {
        bullet.destroy();
        create_here(kind::humanblood1);
        human_hp -= random().real(damage);
    }
};

// A host must still be this near at the next check, 30 frames on. A vehicle moving 0.4 a frame is
// 12 away and is followed; at 0.6 it is 18 away and loses its marker, unless the marker outlasts
// its host.
constexpr double vehicle_reach = 15;

constexpr MarkerTraits aggro_markers[] = {
    {.kind = kind::attackhumansshadow, .hosts = kind::humanPC, .first_follow = 20},
    {.kind = kind::attackmeshadow, .hosts = kind::vehiclecivil, .reach = vehicle_reach},
    {.kind = kind::attackmeshadowambulance, .hosts = kind::vehiclecivil, .reach = vehicle_reach, .outlasts_host = true},
    {.kind = kind::attackmeshadowraidervan, .hosts = kind::vehicleraider, .reach = vehicle_reach},
};

}  // namespace
}  // namespace qx::units

void qx::add_target_markers(Catalog& catalog) {
    using namespace units;
    for (const MarkerTraits& traits : aggro_markers) catalog.add<Marker<>>(traits);
    catalog.add<ScreeningMarker>(MarkerTraits{.kind = kind::attackinfectedcivilian, .hosts = kind::civilian});
    // Without hosts no follow timer is armed, so it stays where it was created and is gone after
    // 10 frames.
    catalog.add<RaiderTargetMarker>(MarkerTraits{.kind = kind::attackmeraiders, .life = 10});
    catalog.add<RaiderVanMarker>(
        MarkerTraits{.kind = kind::attackmeshadowraider1, .hosts = kind::vehicleraider, .reach = vehicle_reach});
}
