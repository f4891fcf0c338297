/*
 * Describes the helicopter's guard as a row of traits plus a few overrides. The row sets his
 * health, weapon and tick periods, and the inherited unit calls the overridden ticks accordingly.
 * `human_ai_tick` only forwards to `tether`, so a derived guard can change what he stays close to
 * without touching the rest.
 */
#pragma once

#include "model/sounds.h"
#include "model/sprites.h"
#include "units/common/unit.h"

namespace qx {
// A declaration is enough here, because `meet_helicopter` takes only a reference; the source file
// includes the full class.
class HelicopterRecord;
}

namespace qx::units {

// The basis for both weapons: used as it stands against zombies, and adjusted by a lambda against
// humans.
inline constexpr Shot guard_rifle_shot{.range = 300,
                                       .volley = {.projectile = kind::riflemilitary, .speed = &MapGlobals::ARspeed},
                                       .cooldown = {1, 4},
                                       .reloaded_at = 50,
                                       .rounds = Rounds::spent_but_not_needed,
                                       .report = {sd_rifle}};

inline constexpr UnitTraits helicopter_guard{
    .kind = kind::heliguard,
    .health = {.full = 300, .heal_cap = 0},
    .look = {.body = Sheet<2>{spr_soldierheli}, .block = spr_Heliblock, .drawn_outside = true},
    .timers = {.zombie_fire = every(10, 20).when_far(60).halved_when_slow(),
               .upkeep = every(60),
               .wander = every(100, 600).times_frame_factor(),
               .drip = {},
               .human_fire = every(7).when_outside(30),
               .human_ai = every(1),
               .target_choice = every(60).times_frame_factor(),
               .view = every(30).doubled_when_far().first_after(30)},
    .weapon = {.at_zombies = guard_rifle_shot,
               .at_humans = varied(guard_rifle_shot,
                                   [](Shot& shot) {
                                       shot.range = 150;
                                       // This replaces the whole volley, so `ARspeed` from the
                                       // rifle shot is dropped and must be named again if it is
                                       // wanted here.
                                       shot.volley = {.projectile = kind::riflemilitary, .extra_speed = {5}};
                                       shot.rounds = Rounds::spent;
                                   }),
               .magazine = {30}},
    .bite = {.damage = 1, .screened_off = false, .infects = false},
    .control = Control::drag_removal_only,
    .crowding = {.push = Crowding::Push::always},
    .spawner = kind::spawnersoldier,
};

/// A rifleman who paces beside a landed aircraft. He takes no orders, is never infected, and leaves nothing behind.
class HelicopterGuard : public Unit {
public:
    using Unit::Unit;

    // Static, so it hides the inherited function rather than overriding it, and has to call
    // `Unit::contacts` itself.
    static void contacts(Contacts& on, const UnitTraits& row);

    void on_press() override;
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): he takes no orders, yet may be removed like any human
    void on_hold() override { Human::on_hold(); }

protected:
    /// Keeps him by his aircraft, at the period of `timers.human_ai`.
    virtual void tether();

    void human_fire_tick() override;
    void upkeep_tick() override;
    void human_ai_tick() override { tether(); }
    // No target is chosen at this tick; it serves only for the marking.
    void target_choice_tick() override { mark_for_eradication(); }
    void fall() override { destroy(); }

private:
    static constexpr int paces_per_turn = 10;

    void pace(double speed);
    void meet_helicopter(HelicopterRecord& helicopter);

    // Starts full, so the first change of direction comes with the tenth call of `pace`.
    int rotate_ = paces_per_turn;
};

}  // namespace qx::units
