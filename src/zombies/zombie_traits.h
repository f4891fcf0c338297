#pragma once

#include "model/actor.h"
#include "model/sounds.h"
#include "model/sprites.h"

namespace qx {

/// Health at creation, which the player's setting multiplies for some kinds and is added to for others.
struct ZombieHealth {
    double fixed = 0;
    double per_setting = 0;

    constexpr double under(const MapGlobals& global) const { return fixed + per_setting * global.zombiehealth; }
};

constexpr ZombieHealth times_setting(double health) {
    return {.per_setting = health};
}

constexpr ZombieHealth plus_setting(double health) {
    return {.fixed = health, .per_setting = 1};
}

/// A speed, as a sum of terms. Only the timed ones make up for a long frame.
struct Pace {
    double fixed = 0;
    double timed = 0;
    double settings = 0;  ///< multiples of the player's speed setting
    double timed_settings = 0;

    constexpr double under(const MapGlobals& global) const {
        return fixed + settings * global.zombiespeed +
               (timed + timed_settings * global.zombiespeed) * global.delta_factor;
    }
};

inline constexpr Pace at_setting{.settings = 1};

constexpr Pace above_setting(double timed) {
    return {.timed = timed, .settings = 1};
}

struct Gait {
    Pace start{.timed = 0.05};
    Pace walk{.timed_settings = 1};
    Pace lunge = above_setting(0.2);
    Pace path = at_setting;
};

/// The frames until a timer's next tick.
using TickRule = double (*)(const Actor& zombie);

inline double by_zoom(const Actor& zombie) {
    return zombie.global().zoomed_out() ? 60 : 30;
}

inline double by_zoom_and_rate(const Actor& zombie) {
    return zombie.halved_when_slow(by_zoom(zombie));
}

inline double by_zoom_less_frame(const Actor& zombie) {
    return by_zoom(zombie) - zombie.global().delta_factor;
}

template <int Frames>
double every(const Actor& /*zombie*/) {
    return Frames;
}

struct ZombieTraits {
    Kind kind;
    ZombieHealth health = times_setting(100);
    Vec2 scale{0.35, 0.35};
    SpriteId look;
    SpriteId burning_look = spr_zombieburning;
    Kind body;
    Kind twin = no_kind;  ///< what it swaps with: its dormant form or, for that, its waking one
    Gait gait{};
    TickRule detail_period = every<60>;
    bool cries_at_birth = true;
    SoundId death_sound = sd_zombiedeath;
};

}  // namespace qx
