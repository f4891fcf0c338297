/*
 * Builds Jack from the row the heroes share, with his own health, look and pistol. His class adds
 * only the militia circle to what an ordinary unit draws when selected.
 */
#include "heroes/hero.h"
#include "heroes/topics.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx::units {
namespace {

constexpr Shot pistol_at_raiders{
    .range = 100,
    .volley = {.projectile = kind::pistolcop,
               .speed = &MapGlobals::pistolspeed,
               .flash = kind::Pistolmuzzle,
               .flash_spread = 0},
    .cooldown = {1, 3},
    .cools_within = 300,
    .report = {sd_pistol},
};

// Only range, extra speed and cooling distance differ from the shot at raiders. With an infinite
// distance, no zombie is too far off for the pistol to cool.
constexpr Shot pistol_at_zombies = varied(pistol_at_raiders, [](Shot& shot) {
    shot.range = 75;
    shot.volley.extra_speed = {0.2};
    shot.cools_within = infinity;
});

constexpr UnitTraits jack = varied(any_hero, [](UnitTraits& row) {
    row.kind = kind::jackhero;
    row.zombie = kind::zombiecop;
    row.health = hero_health(500);
    row.health.clamp = Health::Clamp::before_healing;
    row.look = hero_look(spr_jack, spr_jackinfect, spr_herojack);
    // Replaces the drip that came with hero_timers, so it must follow the copy of any_hero.
    row.timers.drip = every(240).first_after(120);
    row.weapon = hero_weapon(pistol_at_zombies, pistol_at_raiders);
    row.crowding.push = Crowding::Push::never;
});

/// The leader. His abilities are the civilians' business: they come to him, and take up arms beside him.
class Jack : public Unit {
public:
    using Unit::Unit;

protected:
    void draw_selection(Canvas& canvas) const override {
        // Drawn first, so that the selection marks lie over the circle.
        draw_militia_radius(canvas, *this);
        Unit::draw_selection(canvas);
    }
};

}  // namespace
}  // namespace qx::units

void qx::add_jack(Catalog& catalog) {
    catalog.add<units::Jack>(units::jack);
}
