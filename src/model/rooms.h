/*
 * Names the rooms as compile-time constants, groups them into lists, and answers two questions
 * about them: whether a room is in a list, and which room bears a given name. The lists are
 * written by hand, so a new constant is unknown to them and to room_named until it is added there.
 */
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/engine/engine.h"

// Each room is the Tiled map assets/rooms/<name>.json.
namespace qx {

// Screens
inline constexpr Room rm_scaler{"rm_scaler"};
inline constexpr Room rm_title{"rm_title"};
inline constexpr Room rm_load{"rm_load"};
inline constexpr Room rm_settings{"rm_settings"};
inline constexpr Room rm_characterchoice{"rm_characterchoice"};
inline constexpr Room rm_chooseroom{"rm_chooseroom"};

// Free Play
inline constexpr Room rm_devroom{"rm_devroom"};
inline constexpr Room rm_crossroads{"rm_crossroads"};
inline constexpr Room rm_lab{"rm_lab"};
inline constexpr Room rm_neighborhood{"rm_neighborhood"};
inline constexpr Room rm_waste{"rm_waste"};
inline constexpr Room rm_thebridge{"rm_thebridge"};
inline constexpr Room rm_plains{"rm_plains"};
inline constexpr Room rm_tutorial{"rm_tutorial"};

// Roduza
inline constexpr Room rm_camp{"rm_camp"};
inline constexpr Room rm_camp16{"rm_camp16"};
inline constexpr Room rm_camptown{"rm_camptown"};
inline constexpr Room rm_camplab{"rm_camplab"};
inline constexpr Room rm_campnewhudson{"rm_campnewhudson"};
inline constexpr Room rm_thriveroom{"rm_thriveroom"};

/// A Free Play map with nothing in it, for tests and benchmarks. No page leads there.
inline constexpr Room rm_arena{"rm_arena"};

// The tutorial and the arena are left out, so a test against this list is false for both, although
// they stand near the Free Play rooms.
inline constexpr std::array free_play_maps{rm_devroom, rm_crossroads, rm_lab,   rm_neighborhood,
                                           rm_waste,   rm_thebridge,  rm_plains};
// rm_camp and rm_thriveroom are Roduza rooms but not missions, so they are absent.
inline constexpr std::array mission_maps{rm_camp16, rm_camptown, rm_camplab, rm_campnewhudson};
// The search space of room_named. It holds every room above except rm_arena.
inline constexpr std::array all_rooms{rm_scaler,     rm_title,     rm_load,       rm_settings,      rm_characterchoice,
                                      rm_chooseroom, rm_devroom,   rm_crossroads, rm_lab,           rm_neighborhood,
                                      rm_waste,      rm_thebridge, rm_plains,     rm_tutorial,      rm_camp,
                                      rm_camp16,     rm_camptown,  rm_camplab,    rm_campnewhudson, rm_thriveroom};

// Compares one by one; an empty list gives false.
constexpr bool among(Room room, std::span<const Room> rooms) {
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

// The name must match exactly. "rm_lab" gives rm_lab, while "lab", "rm_arena" and an empty name
// give nullopt, which the caller must check before using the result.
constexpr std::optional<Room> room_named(std::string_view name) {
    for (const Room room : all_rooms) {
        if (room.name == name) return room;
    }
    return std::nullopt;
}

}  // namespace qx
