#pragma once

#include <span>

#include "model/actor.h"
#include "units/common/weapon.h"

namespace qx {

/// What a mounted gun fires.
struct Round {
    Kind kind = no_kind;
    Layer layer = layer::depth500;
    double (*speed)(const Globals&) = nullptr;
    double spread = 0;                 ///< degrees either way
    std::span<const int> cooldowns{};  ///< one is picked after each shot
    units::Report report{};
};

/// The sound of a vehicle's turret.
constexpr units::Report turret_report(SoundId sound, double gain, double hushed_gain) {
    return {.sound = sound, .gain = gain, .hush = units::Report::Hush::zoomed_out, .hushed_gain = hushed_gain};
}

/// The sound of a gunner on a tower, in a nest or at a door.
constexpr units::Report gunner_report(SoundId sound) {
    return {.sound = sound, .gain = 0.3, .hush = units::Report::Hush::zoomed_out_or_as_is};
}

/// A gun on a vehicle, an aircraft or an emplacement. Its owner ticks it, picks its target and turns with it.
struct Gun {
    double cooldown = 0;  ///< in its owner's ticks

    bool ready() const { return at_most(cooldown, 0); }
    void cool(double ticks = 1) {
        if (!ready()) cooldown -= ticks;
    }

    /// Fires from where `owner` stands, and gives the projectile.
    Instance* fire(Actor& owner, const Round& round, const Instance& target, bool audible = true);
};

/// The nearest of `group`, if any of them is within `range`.
Instance* target_within(const Instance& owner, Kind group, double range);
/// The same, unless a wall hides it. Others that stand in the open do not count.
Instance* target_in_sight(const Instance& owner, Kind group, double range);
/// Notes in `lineofsight` whether no wall hides the nearest zombie. It keeps its value while there is none.
void look_for_zombie(const Instance& owner, bool& lineofsight);

}  // namespace qx
