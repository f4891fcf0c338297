/*
 * Builds an armed counterpart for each face in `townsfolk`. `add_militia` copies one of two trait
 * rows, fills in the kind, zombie and sprites of the face, and registers the result under
 * `Militia`. That class adds two things to `Unit`: an upkeep step that heads for a nearby civil
 * car, and a death that goes through `turn_timer`, where `fall` arms the timer and `turn` raises
 * the zombie.
 */
#include "runtime/world/catalog.h"
#include "units/civil/police.h"
#include "units/civil/topics.h"
#include "units/civil/townsfolk.h"

namespace qx::units {
namespace {

/// An armed civilian, who makes for a civil car when things are quiet.
class Militia : public Unit {
public:
    using Unit::Unit;

protected:
    void upkeep_tick() override {
        return_to_car();
        // Every tenth upkeep tick renews the wish to return. At the base period of 30 that is once
        // in 300 steps. The check above has already run by then, so the wish takes effect on the
        // next tick at the earliest.
        if (++returntovehiclealarm_ == 10) {
            returntovehiclealarm_ = 0;
            returntovehicle = true;
        }
        Unit::upkeep_tick();
    }

    void fall() override {
        // Set together with the timer, since from here on a bite must not re-arm it.
        falling_ = true;
        arm(turn_timer, 1);
    }

    /// The fall shares the countdown's timer, and a zombie that holds him would put it off for ever.
    void infect() override {
        if (!falling_) Unit::infect();
    }

    // Both ways to the end meet here: the countdown of an infection and the single step that
    // `fall` arms.
    void turn() override { fall_as(traits.zombie); }

    void draw_reload_bar(Canvas& canvas) const override {
        const Globals& at = global();
        // At the shotgun's `reloaded_at` of 35 this gives 98.
        draw_reload_gauge(canvas, {at.unithealthleft, at.unithealthtop, at.unithealthright, at.unithealthbottom},
                          reload * 2.8);
    }

private:
    // Sets only heading and speed, with no path. A car must be nearer than 50 and no zombie within
    // 50; in pause he turns to the car but his speed is left alone.
    void return_to_car() {
        if (!returntovehicle || !nearer_than(kind::civcar, 50) || within(kind::zombie, 50)) return;
        face_nearest(kind::civcar);
        if (!global().pause) set_speed(global().aimovementspeed * global().delta_factor);
    }

    int returntovehiclealarm_ = 0;
    bool falling_ = false;
};

// Everything but the range comes from the police pistol, so a change there reaches the militia
// too. Against humans this keeps the police cooldown of 1 to 6; only the shot at zombies gets 3 to
// 7.
constexpr Shot pistol_shot = varied(police_pistol_shot, [](Shot& shot) { shot.range = 80; });

constexpr Weapon pistol{
    .at_zombies = varied(pistol_shot,
                         [](Shot& shot) {
                             shot.cooldown = {3, 7};
                         }),
    .at_humans = pistol_shot,
    .from_zombies = keep_distance({25, 50}, 50),
    .from_humans = keep_distance({25, 50}, 50),
};

constexpr Shot shotgun_shot{
    .range = 50,
    .volley = {.projectile = kind::shotguncop,
               .count = 10,
               .spread = 10,
               .extra_speed = {1, 2},
               .flash = kind::Shotgunmuzzle,
               .flash_spread = 0},
    .cooldown = {10},
    .cools_within = 100,
    .reloaded_at = 35,
    .report = {sd_shotgun},
};

// Raiders get twice the pellets, 20 instead of 10; range, cooldown and reload stay those of
// `shotgun_shot`.
constexpr Shot shotgun_shot_at_raiders = varied(shotgun_shot, [](Shot& shot) {
    shot.volley.count = 20;
    shot.volley.flash_spread = 2;
    shot.report.sets_gain_outside = false;
});

// Against humans the last band starts at 24, inside the comfort range of 12.5 to 25. At 24.5 a
// retreat may be drawn, but the walking rule comes later and sends him forward. Against zombies
// both limits are 50, so the two do not overlap.
constexpr Weapon shotgun{
    .frame = 2,
    .at_zombies = shotgun_shot,
    .at_humans = shotgun_shot_at_raiders,
    .magazine = {4},
    .from_zombies = keep_distance_warily({25, 50}, 50),
    .from_humans = keep_distance_warily({12.5, 25}, 24),
};

constexpr Ai ai = varied(Ai{}, [](Ai& rules) {
    rules.zombies.turn.needs = AiFlag::AIcontrol;
    rules.zombies.turn.in_doorways = rules.humans.turn.in_doorways = true;
    rules.blocks_turn_heading = true;
    rules.stops_when_suspended = true;
});

constexpr Kind harmless_bullets[] = {kind::riflemilitary, kind::pistolcop, kind::APCbullet, kind::shotguncop,
                                     kind::submachine};

constexpr UnitTraits militia{
    .health = {.full = 150, .heal_cap = 150, .clamp = Health::Clamp::after_healing},
    .look = {.block = spr_whiteblockmilitia, .scale = 0.42},
    .timers = {.zombie_fire = every(15).halved_when_slow(),
               .upkeep = every(30).doubled_when_far().halved_when_slow(),
               .wander = every(100, 600),
               .drip = every(120),
               .human_fire = every(15).halved_when_slow(),
               .human_ai = every(30).doubled_when_far().halved_when_slow(),
               .target_choice = every(60),
               .view = every(30).doubled_when_far().first_after(30)},
    .weapon = pistol,
    .other_weapon = shotgun,
    .ai = ai,
    .bite = {.screened_off = false, .taint = Bite::Taint::any_touch},
    .marked_for_eradication = false,
    .passed_by = harmless_bullets,
    .command = {.pressed_through_hud = true,
                .hides_hazmat_buttons = false,
                .patrols_by_frame_factor = false,
                .label = {.at_any_zoom = true},
                .bar = colour::white},
    .spawner = kind::spawnercivilianmilitia,
};

/// The five other faces differ from the first in more than their looks.
constexpr UnitTraits militia_variant = varied(militia, [](UnitTraits& row) {
    row.timers.wander = row.timers.wander.times_frame_factor();
    row.timers.target_choice = row.timers.target_choice.times_frame_factor();
    row.bite.taint = Bite::Taint::nothing;
});

}  // namespace

void add_militia(Catalog& catalog) {
    for (const Townsfolk& face : townsfolk) {
        // A fresh copy for each face, so nothing written for one carries over to the next. Only
        // the face whose militia kind is `civilianmilitia` takes the first row.
        UnitTraits row = face.militia == kind::civilianmilitia ? militia : militia_variant;
        row.kind = face.militia;
        row.zombie = face.zombie;
        row.look.body = face.armed;
        row.look.infected = face.armed_infected;
        catalog.add<Militia>(row);
    }
}

}  // namespace qx::units
