/*
 * Holds the shots, weapons and rows that soldier kinds share. Each is a constant made by copying a
 * base and changing some fields, so a change to a base flows into whatever is built on it. The
 * rows follow that order too: soldier from regular, allied soldier and mercenary from soldier,
 * stranded soldier from allied soldier.
 */
#pragma once

#include "model/colours.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "units/common/regular.h"

// The rows on which guards, survivors and other relatives of the soldier build.
namespace qx::units {

inline constexpr Shot rifle_shot_at_raiders{
    .range = 300,
    .volley = {.projectile = kind::riflemilitary, .speed = &MapGlobals::ARspeed},
    .cooldown = {1, 6},
    .reloaded_at = 50,
    .report = {sd_rifle, 0.3, Report::Hush::zoomed_out},
};

inline constexpr Shot rifle_shot_at_zombies = varied(rifle_shot_at_raiders, [](Shot& shot) {
    // Both sides' ticks fill one progress count, so where the human tick runs as well it can
    // refill at 50, before this is reached.
    shot.reloaded_at = 70;
    shot.report.hush = Report::Hush::zoomed_out_or_as_is;
});

inline constexpr Weapon assault_rifle{
    .at_zombies = rifle_shot_at_zombies,
    .at_humans = rifle_shot_at_raiders,
    .magazine = {30},
    .from_zombies = keep_distance({25, 50}, 50),
    .from_humans = keep_distance({50, 100}, 150),
};

// Neither this shot nor its rifle counts rounds; the cooldown of 30 ticks alone sets the pace.
inline constexpr Shot sniper_shot{
    .range = 600,
    .volley = {.projectile = kind::snipermilitary, .spread = 0, .speed = &MapGlobals::sniperspeed},
    .cooldown = {30},
    .report = {sd_sniper, 0.3, Report::Hush::zoomed_out},
};

inline constexpr Weapon sniper_rifle{
    .frame = 2,
    .at_zombies = sniper_shot,
    .at_humans = sniper_shot,
    .first_cooldown = {10, 50},
    .from_zombies = keep_distance_warily({50, 100}, 100),
    .from_humans = {{{Band::back_off_within, {50}},
                     {Band::stop_beyond, {25, 75}},
                     {Band::walk_beyond, {599}},
                     {Band::stop_in_sight_between, {50, 599}}}},
};

/// Fires at zombies through walls, and for as long as a round is left, which it never spends on them.
constexpr Shot blind_fire(Shot shot, Kind projectile) {
    // The shot came by value, so the caller's constant stays as it was.
    shot.volley.projectile = projectile;
    // engage still wants bullets above 0 but takes none, so a magazine emptied against humans
    // silences this shot until it is refilled.
    shot.rounds = Rounds::needed_but_kept;
    shot.needs_sight = false;
    return shot;
}

/// A `Rifleman`.
inline constexpr UnitTraits soldier = varied(regular, [](UnitTraits& row) {
    row.kind = kind::military;
    row.zombie = kind::zombiemilitary;
    // The bar divisor becomes 150, while heal_cap keeps its default of 200: medics stop well short
    // of the full 300.
    row.health = {.full = 300};
    row.look.body = Sheet<4>{spr_soldier};
    row.look.infected = Sheet<4>{spr_soldierinfected};
    row.look.block = spr_greenblock;
    row.look.marks_when_far = false;
    row.timers.wander = every(600).times_frame_factor().first_after(30);
    // Leaves faces_zombies_within at 0, so he turns to a zombie when he shoots and not merely on
    // seeing one.
    row.weapon = assault_rifle;
    row.command.bar = colour::health_green;
    row.spawner = kind::spawnersoldier;
    row.crew_vehicle = kind::militarytruck;
});

/// A `Rifleman` whom the player cannot command, and whom only death turns.
inline constexpr UnitTraits allied_soldier = varied(soldier, [](UnitTraits& row) {
    row.kind = kind::militarythriveCANTSAVE;
    // Without this picture body_sprite keeps showing the healthy body.
    row.look.infected = {};
    row.turns = false;
    row.control = Control::drag_removal_only;
});

/// A `StrandedSoldier`.
inline constexpr UnitTraits stranded_soldier = varied(allied_soldier, [](UnitTraits& row) {
    row.kind = kind::militarythrive;
    // Control and turning are inherited from the allied soldier and need no lines here.
    row.look.body = Sheet<2>{spr_soldierthrivesave};
});

/// A plain `Unit`.
inline constexpr UnitTraits mercenary = varied(soldier, [](UnitTraits& row) {
    row.kind = kind::merc;
    row.look.body = Sheet<4>{spr_merc};
    row.look.infected = Sheet<4>{spr_mercinfected};
    row.look.drawn_outside = true;
    row.timers.wander = regular.timers.wander;
    row.weapon.at_zombies = blind_fire(rifle_shot_at_zombies, kind::riflemilitarytower);
    // Must come after blind_fire, whose result replaces the whole shot, cooldown and reload
    // threshold included.
    row.weapon.at_zombies.cooldown = {1, 3};
    row.weapon.at_zombies.reloaded_at = 50;
    // Uses frames 2 and 3 of the same sheets, next to the rifle's 0 and 1.
    row.other_weapon = std::optional{sniper_rifle};
    row.spawner = row.crew_vehicle = no_kind;
});

}  // namespace qx::units
