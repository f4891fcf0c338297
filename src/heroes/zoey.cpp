/*
 * Derives Zoey's shots and traits from shared rows by changing single fields, and adds two
 * abilities to the common unit behaviour. Both hang on global flags that are set elsewhere and
 * cleared here. The grenade leaves on a press, and its flag falls later, when the ability timer
 * runs out; the fat shot is tried after the ordinary fire of each fire tick and clears its flag
 * once fired.
 */
#include "heroes/hero.h"
#include "heroes/topics.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx::units {
namespace {

constexpr Shot sniper_at_zombies{
    .range = 600,
    .volley = {.projectile = kind::sniperzoey, .spread = 0, .speed = &MapGlobals::sniperspeed},
    .cooldown = {15},
    .report = {.sound = sd_sniper, .gain = 0.3, .hush = Report::Hush::zoomed_out},
};

constexpr Shot sniper_at_raiders = varied(sniper_at_zombies, [](Shot& shot) {
    shot.range = shot.cools_within = 300;
    shot.volley.projectile = kind::snipermilitary;
});

// The volley is replaced whole, so the link to sniperspeed goes with it; range, cooldown and the
// report's gain stay the sniper's.
constexpr Shot fat_shot = varied(sniper_at_zombies, [](Shot& shot) {
    shot.volley = {.projectile = kind::zoeyfatshot, .spread = 0, .extra_speed = {2}};
    shot.report.sound = sd_fatshot;
});

constexpr Volley hand_grenade{.projectile = kind::grenadebomb, .spread = 0, .extra_speed = {1}};

constexpr UnitTraits zoey = varied(any_hero, [](UnitTraits& row) {
    row.kind = kind::zoey;
    row.zombie = kind::zombie2;
    row.health = hero_health(400);
    row.look = hero_look(spr_zoey, spr_zoeyinfect, spr_herozoey);
    row.weapon = hero_weapon(sniper_at_zombies, sniper_at_raiders);
    // Must follow the assignment of the whole weapon, which would overwrite it.
    row.weapon.first_cooldown = {30};
});

/// The sniper, with a fat shot and a grenade.
class Zoey : public Unit {
public:
    using Unit::Unit;

    void on_update() override {
        if (lineofsight && within(kind::zombie, 300)) face_nearest(kind::zombie);
        Unit::on_update();
    }

    void on_press_anywhere(MouseButton button) override {
        if (button != MouseButton::left || !global().grenade) return;
        audio().play(sd_grenadeclick);
        head_for(pointer());
        hand_grenade.loose(*this);
        // The flag outlasts the tap, which would otherwise send her after the grenade.
        arm(ability_timer, 10);
    }

    void on_tap() override {
        if (!global().grenade) Unit::on_tap();
    }

protected:
    void zombie_fire_tick() override {
        Unit::zombie_fire_tick();
        try_fat_shot(Side::zombies);
    }

    void human_fire_tick() override {
        Unit::human_fire_tick();
        try_fat_shot(Side::humans);
    }

    void ability_tick() override { global().grenade = false; }

    void draw_selection(Canvas& canvas) const override {
        draw_militia_radius(canvas, *this);
        Unit::draw_selection(canvas);
    }

private:
    /// It reaches as far as her rifle, and does not wait for it.
    void try_fat_shot(Side side) {
        // A failed aim leaves the flag set, so the shot stays pending and a later tick tries
        // again. The next line dereferences the nearest foe unchecked and must stay behind this
        // test.
        if (!global().fatshot || !take_aim(side, shot_at(side))) return;
        shoot(nearest(foes(side))->position(), fat_shot);
        global().fatshot = false;
    }
};

}  // namespace
}  // namespace qx::units

void qx::add_zoey(Catalog& catalog) {
    catalog.add<units::Zoey>(units::zoey);
}
