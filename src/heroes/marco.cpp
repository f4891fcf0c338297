/*
 * Builds Marco from the row the heroes share and lets him place what his buttons ask for. The
 * buttons raise the turret and mine flags, and his zombie fire tick answers them before the usual
 * firing.
 */
#include "heroes/hero.h"
#include "heroes/topics.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx::units {
namespace {

constexpr Shot rifle_shot{
    .range = 150,
    .volley = {.projectile = kind::riflemilitary, .speed = &MapGlobals::ARspeed},
    .cooldown = {1, 4},
    .report = {sd_rifle},
};

constexpr UnitTraits marco = varied(any_hero, [](UnitTraits& row) {
    row.kind = kind::marco;
    row.zombie = kind::zombie2;
    row.health = hero_health(400);
    row.look = hero_look(spr_marco, spr_marcoinfect, spr_heromarco);
    row.look.scale = 0.52;
    // One rifle shot serves against zombies and raiders alike.
    row.weapon = hero_weapon(rifle_shot, rifle_shot);
});

/// The builder, who sets turrets and mines down at his feet, even in a pause.
class Marco : public Unit {
public:
    using Unit::Unit;

protected:
    void zombie_fire_tick() override {
        set_down(global().turret, kind::turretthriveteir2, layer::Units, sd_turretclick);
        set_down(global().mine, kind::minebomb, layer::Crater, sd_mineclick);
        Unit::zombie_fire_tick();
    }

    void fall() override { fall_as(kind::zombie); }

private:
    // The flag comes in by reference, so clearing it here clears the global one. Without that,
    // each tick would set down another device.
    void set_down(bool& wanted, Kind device, Layer on, SoundId click) const {
        if (!wanted) return;
        audio().play(click);
        create_here(device, on);
        wanted = false;
    }
};

}  // namespace
}  // namespace qx::units

void qx::add_marco(Catalog& catalog) {
    catalog.add<units::Marco>(units::marco);
}
