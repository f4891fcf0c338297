/*
 * Defines Frank's guns and traits, and what he does beyond an ordinary unit. The buttons steer him
 * through shared flags: his zombie fire tick spends bulletstorm, while akimbo changes his weapon
 * and sprite and brings in a second shotgun with its own cooldown. Medkit and Sprint act on him
 * directly. In Roduza he also leads the camera, shows his health and returns the game to the camp
 * when he dies.
 */
#include "heroes/frank.h"

#include "gui/styles.h"
#include "heroes/hero.h"
#include "heroes/topics.h"
#include "model/sounds.h"
#include "model/soundtrack.h"
#include "persistence/camp.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx::units {
namespace {

// Used both as the reload limit against zombies and as the scale of the reload bar, so the two
// stay in step.
constexpr int reload_ticks = 20;
constexpr int akimbo_pellets = 55;

constexpr Shot shotgun_at_zombies{
    .range = 100,
    .volley = {.projectile = kind::shotguncop,
               .count = 30,
               .spread = 10,
               .extra_speed = {1, 2},
               .flash = kind::Shotgunmuzzle,
               .flash_spread = 0},
    .cooldown = {4},
    .reloaded_at = reload_ticks,
    .report = {sd_shotgun},
};

// Takes over the pellets, the cooldown of 4 and the sound, so a change to the shot at zombies
// reaches this one too.
constexpr Shot shotgun_at_raiders = varied(shotgun_at_zombies, [](Shot& shot) {
    shot.range = 60;
    shot.cools_within = 100;
    shot.reloaded_at = 0;
    shot.rounds = Rounds::not_needed;
    shot.report.sets_gain_outside = false;
});

constexpr Weapon shotgun{
    .at_zombies = shotgun_at_zombies,
    .at_humans = shotgun_at_raiders,
    .magazine = {.rounds = 8, .reloads_by_frame_factor = false},
    .from_zombies = keep_distance_warily({12.5, 25}, 24),
    .from_humans = keep_distance_warily({12.5, 25}, 24),
};

/// The same gun while he holds two.
constexpr Weapon akimbo_shotgun = varied(shotgun, [](Weapon& gun) {
    // Both shots go from 30 pellets to 55, but only the one at zombies cools more slowly, at 5;
    // the one at raiders keeps 4.
    gun.at_zombies.volley.count = gun.at_humans.volley.count = akimbo_pellets;
    gun.at_zombies.cooldown = {5};
});

constexpr Shot second_at_zombies = varied(akimbo_shotgun.at_zombies, [](Shot& shot) {
    shot.cooldown = {4};
    shot.rounds = Rounds::not_needed;
});

constexpr Shot second_at_raiders = varied(akimbo_shotgun.at_humans, [](Shot& shot) {
    shot.cooldown = {6};
    shot.rounds = Rounds::spent_but_not_needed;
});

constexpr Volley storm{.projectile = kind::bulletstormbullet, .count = 150, .spread = 180, .extra_speed = {0.4, 1}};

constexpr Wound grazes[] = {{kind::rifleraider, {1, 15}}, {kind::pistolraider, {1, 5}}};

// The kind is left open here, and add_frank() fills it in.
constexpr UnitTraits frank = varied(any_hero, [](UnitTraits& row) {
    row.zombie = kind::zombiecop;
    row.health = hero_health(1000);
    row.look = hero_look(spr_frank, spr_frankinfect, spr_herofrank);
    row.weapon = shotgun;
    row.wounds = grazes;
    row.command = hero_command(Colour::rgb(255, 242, 0));
});

/// An unseen patch of a map that keeps Frank off it at night.
class NightPush : public Actor {
public:
    NightPush() { set_shape(Shape::upright({32, 32})); }

    static void contacts(Contacts& on) { on(kind::frank, &NightPush::push); }

private:
    // Each contact at night shifts him by 20 along x; by day he passes freely.
    void push(Instance& trespasser) {
        if (global().night) trespasser.move_by({20, 0});
    }
};

}  // namespace

void Frank::on_create() {
    constexpr Vec2 camp_start{512, 512};
    Unit::on_create();
    weaponchoice = 1;
    if (global().thrive && room() == rm_camp) move_to(camp_start);
}

void Frank::on_update() {
    Unit::on_update();
    if (global().thrive && !stopfollowingcamera && !global().pausecamera) lead_camera();
}

// Closes 8% of the gap on each update, so the camera glides: a gap of 100 shrinks to 92, then to
// 84.64.
void Frank::lead_camera() const {
    constexpr double easing = 0.08;
    camera().position += (position() - camera().view().centre()) * easing;
}

double Frank::order_pace() const {
    return global().thrive && franksprint ? global().movementspeed + global().delta_factor : Unit::order_pace();
}

// The flag is read at each call, so he is back to one gun as soon as it drops, with nothing to
// restore.
const Weapon& Frank::weapon() const {
    return global().akimbo ? akimbo_shotgun : traits.weapon;
}

// In a pause the bulletstorm flag stays up, and its button holds the count, so the press is not
// lost.
void Frank::zombie_fire_tick() {
    if (global().bulletstorm && !global().pause) loose_bulletstorm();
    Unit::zombie_fire_tick();
    if (!work_second_shotgun(Side::zombies, second_at_zombies)) return;
    // It keeps the first one loaded.
    bullets = 10;
    reload = 0;
}

// The result is ignored, as only the zombie tick refills the first gun.
void Frank::human_fire_tick() {
    Unit::human_fire_tick();
    work_second_shotgun(Side::humans, second_at_raiders);
}

// Lowering the flag limits a press to one volley and lets the button's countdown begin.
void Frank::loose_bulletstorm() {
    shotgun_at_zombies.report.sound_off(*this, outside);
    storm.loose(*this);
    global().bulletstorm = false;
}

// Whether the gun was cool is noted first, because engage() and cool_down() both work with the
// cooldown. Cooling goes on without akimbo, so the gun does not stay hot until the next time.
bool Frank::work_second_shotgun(Side side, const Shot& shot) {
    const bool cooled = shotguncooldown1_ <= 0;
    const bool aimed = global().akimbo && engage(side, shot, shotguncooldown1_);
    cool_down(side, shot, shotguncooldown1_);
    return cooled && aimed;
}

// Health is compared before it is raised, or a heal that reaches the limit would skip the cure.
// With a limit of 1000, 700 becomes 900 and 850 becomes 1000.
void Frank::take_medkit() {
    if (human_hp < traits.health.full) cure();
    human_hp = std::min(human_hp + 200, traits.health.full);
}

void Frank::perish() {
    // A second call must not stop the music and resume the camp again.
    if (removed()) return;
    destroy();
    if (!global().thrive) return;
    stop_map_music(audio());
    resume_camp(game(), 15);
}

SpriteId Frank::body_sprite() const {
    if (!global().akimbo) return Unit::body_sprite();
    return infected ? Sheet<2>{spr_frankinfectakimbo} : Sheet<2>{spr_frankakimbo};
}

void Frank::draw_reload_bar(Canvas& canvas) const {
    constexpr Colour grey = Colour::rgb(127, 127, 127);
    // The bar runs from 4.5 when reload is 0 down to 0.5 when it is 20.
    command.draw_bar(canvas, 12, 0.5 + 4 * (1 - reload / reload_ticks), grey);
}

void Frank::on_draw_gui(Canvas& canvas) const {
    if (!global().thrive) return;
    // Rounded up, so that it reads 0 only when he is done for.
    const double health = std::max(0.0, std::ceil(human_hp));
    canvas.text("Health = " + to_text(health), {10, camera().port.y - 425}, text_style::plain(1.5, 1.5));
}

}  // namespace qx::units

void qx::add_frank(Catalog& catalog) {
    // Both kinds get the same traits, each in its own copy that differs only in the kind.
    for (const Kind each : {kind::frankpickup, kind::frank}) {
        catalog.add<units::Frank>(units::varied(units::frank, [each](auto& row) { row.kind = each; }));
    }
    catalog.add<units::NightPush>(kind::movefrankright);
}
