#pragma once

#include <cstdint>

#include "model/globals.h"
#include "units/common/bands.h"

namespace qx::units {

/// The sound of a shot. It plays only in view, but sets the sound's gain wherever the shooter is.
struct Report {
    /// From which zoom on it is hushed.
    enum class Hush : std::uint8_t {
        very_far,             ///< beyond 1.8
        zoomed_out,           ///< beyond the level of detail
        zoomed_out_or_as_is,  ///< the same, but right on that zoom the gain is left as it is
    };

    SoundId sound{};
    double gain = 0.5;
    Hush hush = Hush::very_far;
    bool sets_gain_outside = true;
    double hushed_gain = 0.05;

    void sound_off(const Actor& shooter, bool outside) const;
};

/// What leaves the barrel.
struct Volley {
    Kind projectile = no_kind;
    int count = 1;
    double spread = 2;                    ///< degrees either way
    double MapGlobals::*speed = nullptr;  ///< the setting that gives the speed
    Range extra_speed{};                  ///< added to it, drawn for each projectile
    Kind flash = no_kind;
    double flash_spread = 2;

    /// Along the shooter's heading.
    void loose(const Actor& shooter) const;
};

/// A count of fire ticks: any of those from `least` to `most`, in steps.
struct Ticks {
    int least = 0;
    int most = least;
    int step = 1;

    int draw(Random& random) const { return least + step * random.integer(0, (most - least) / step); }
};

/// Whether a shot needs a round in the magazine, and whether it takes one.
enum class Rounds : std::uint8_t { spent, needed_but_kept, spent_but_not_needed, not_needed };

/// How a weapon is used against one side.
struct Shot {
    double range = 0;
    Volley volley{};  ///< without a projectile the side is never aimed at
    Ticks cooldown{};
    double cools_within = infinity;  ///< this side's tick runs the cooldown down only with such a foe so near
    double reloaded_at = 0;          ///< the progress at which this side's tick refills the magazine; 0: it has no part
    Rounds rounds = Rounds::spent;
    bool needs_sight = true;
    bool held_beside_blocks = false;
    Report report{};
};

struct Magazine {
    int rounds = 0;                       ///< 0 for a weapon that never runs dry
    bool reloads_by_frame_factor = true;  ///< a tick adds that to the progress, or else 1
};

struct Weapon {
    int frame = 0;  ///< of the body at rest; the next one aims
    Shot at_zombies{};
    Shot at_humans{};
    Magazine magazine{};
    Range first_cooldown{};
    double faces_zombies_within = 0;  ///< it turns to a zombie in sight that is nearer than this, shooting or not
    Bands from_zombies{};
    Bands from_humans{};
    bool stays_raised = false;  ///< once it has been aimed
};

}  // namespace qx::units
