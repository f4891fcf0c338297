#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "units/common/command.h"
#include "units/common/human.h"
#include "units/common/period.h"
#include "units/common/weapon.h"

// The row that makes a kind of `Unit`. Every default is the police officer's.
namespace qx::units {

struct Health {
    /// When, in an upkeep, health above the cap is cut to it.
    enum class Clamp : std::uint8_t { never, before_healing, after_healing };

    double full = 200;
    double bar_divisor = full / 2;
    double heal_cap = 200;  ///< a medic heals below this; 0 for a kind that medics neither heal nor cure
    Clamp clamp = Clamp::never;
};

struct Look {
    SpriteId body{};
    SpriteId infected{};  ///< none: it does not show
    SpriteId block{};     ///< when zoomed out; none: it keeps its body
    double scale = 0.45;
    bool marks_over_body = false;  ///< the ring and bars of a selected unit
    bool marks_when_far = true;    ///< the same, when zoomed out
    bool drawn_outside = false;    ///< even before the view check has found it in view
};

struct Timers {
    Period zombie_fire = every(25).halved_when_slow().first_after(60);
    Period upkeep = every(30).halved_when_slow().first_after(60);
    Period wander = every(100, 600).halved_when_slow().first_after(60);
    Period drip = every(120).halved_when_slow().first_after(60);
    Period human_fire = every(25).halved_when_slow().first_after(60);
    Period human_ai = every(30).halved_when_slow().first_after(60);
    Period target_choice = every(30).halved_when_slow().first_after(60);
    Period view = every(30).doubled_when_far().halved_when_slow().first_after(60);
};

/// The steps that the two ticks against humans take for some kinds only.
struct HumanTicks {
    bool reset_path_speed = true;
    bool turn_picture = true;  ///< to the heading
    bool take_name = false;
};

/// What a frame of contact with a zombie does.
struct Bite {
    /// What lets a unit that has been shot rise after all.
    enum class Taint : std::uint8_t { nothing, bite, unscreened_touch, any_touch };

    static constexpr double damage_when_far = 5;

    double damage = 1.5;
    bool screened_off = true;  ///< a screening marker close by wards it off
    bool infects = true;
    Taint taint = Taint::nothing;
};

/// Which of its two AI flags a rule asks for.
enum class AiFlag : std::uint8_t { AIactivate, AIcontrol };

/// A unit under its AI that stands at an obstacle takes a random heading.
struct ObstacleTurn {
    Kind obstacle = kind::block;
    double within = 2;
    double unless_foe_within = 3;
    AiFlag needs = AiFlag::AIactivate;
    bool in_doorways = false;
    bool turns_picture = false;  ///< at once, and not only at the next fire tick
};

/// How it walks under its AI against one side. The distances that it keeps are its weapon's.
struct Steering {
    bool by_frame_factor = true;
    ObstacleTurn turn{};
};

struct Ai {
    Steering zombies{};
    Steering humans{.by_frame_factor = false,
                    .turn = {.obstacle = kind::wallP, .within = 1, .unless_foe_within = 1, .needs = AiFlag::AIcontrol}};
    double wanders_beyond = 300;  ///< with no foe nearer than this
    AiFlag blocked_under = AiFlag::AIactivate;
    bool blocks_turn_heading = false;  ///< and not only the picture
    bool faces_zombies_on_patrol = true;
    bool stops_when_suspended = false;
};

struct Crowding {
    enum class Push : std::uint8_t { never, unless_AIcontrol, always };

    Kind with = kind::humanP;
    Push push = Push::unless_AIcontrol;
};

/// What the pointer can do to it.
enum class Control : std::uint8_t { full, drag_removal_only, none };

inline constexpr Kind friendly_bullets[] = {kind::shotguncop, kind::submachine, kind::riflemilitary,
                                            kind::pistolcop,  kind::APCbullet,  kind::MGbullet};

struct UnitTraits {
    Kind kind = no_kind;
    Kind zombie = no_kind;  ///< what it rises as
    Health health{};
    Look look{};
    Timers timers{};
    HumanTicks human_ticks{};

    Weapon weapon{};
    std::optional<Weapon> other_weapon{};  ///< half of the kind carry this one, by `weaponchoice`
    Kind human_foes = kind::raiderbasic;   ///< `humanP` makes it a raider, whom only its own `wounds` hurt
    Ai ai{};

    Bite bite{};
    bool turns = true;  ///< when its infection has run its course
    bool takes_infect_tool = true;
    bool marked_for_eradication = true;
    std::span<const Kind> passed_by = friendly_bullets;  ///< what never hurts it, in any mode
    std::span<const Wound> wounds{};                     ///< in place of, or besides, those of its class

    Control control = Control::full;
    CommandTraits command{};
    Crowding crowding{};
    Kind spawner = no_kind;  ///< whose touch starts its AI
    Kind crew_vehicle = no_kind;
};

}  // namespace qx::units
