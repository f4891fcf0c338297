#pragma once

#include "units/common/unit.h"

// What the heroes have in common.
namespace qx::units {

constexpr CommandTraits hero_command(Colour marks) {
    return {.pressed_through_hud = true,
            .hides_hazmat_buttons = false,
            .patrols_by_frame_factor = false,
            .label = {.scale = 0.1, .rise = 7, .at_any_zoom = true},
            .ring = marks,
            .bar = marks};
}

constexpr Health hero_health(double full) {
    return {.full = full, .heal_cap = full};
}

constexpr Look hero_look(Sheet<2> body, Sheet<2> infected, SpriteId block) {
    return {.body = body, .infected = infected, .block = block, .scale = 0.5, .marks_over_body = true};
}

/// One that never runs dry, for a hero who keeps the usual distance.
constexpr Weapon hero_weapon(const Shot& at_zombies, const Shot& at_raiders) {
    constexpr Bands bands = keep_distance({25, 50}, 50);
    return {.at_zombies = at_zombies, .at_humans = at_raiders, .from_zombies = bands, .from_humans = bands};
}

inline constexpr Timers hero_timers{
    .zombie_fire = every(15).halved_when_slow(),
    .upkeep = every(30).when_selected(5),
    .wander = every(100, 600).times_frame_factor(),
    .drip = every(120),
    .human_fire = every(15).halved_when_slow(),
    .human_ai = every(30).when_selected(5).times_frame_factor(),
    .target_choice = every(60).times_frame_factor(),
    .view = every(30).doubled_when_far().first_after(30),
};

/// The row from which each of the four humans starts.
inline constexpr UnitTraits any_hero = varied(UnitTraits{}, [](UnitTraits& row) {
    row.timers = hero_timers;
    row.ai.zombies = {.by_frame_factor = false, .turn = {.within = 3, .in_doorways = true}};
    row.ai.humans.turn.in_doorways = true;
    row.ai.blocked_under = AiFlag::AIcontrol;
    row.ai.faces_zombies_on_patrol = false;
    row.bite.screened_off = false;
    row.passed_by = {};
    row.command = hero_command(Colour::rgb(242, 255, 0));
    row.spawner = kind::spawnercops;
});

/// Shows, while Jack is recruiting, how near a civilian must be.
void draw_militia_radius(Canvas& canvas, const Actor& hero);

}  // namespace qx::units
