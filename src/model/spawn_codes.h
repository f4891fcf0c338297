#pragma once

#include <span>

#include "model/globals.h"
#include "model/kinds.h"
#include "model/layers.h"

namespace qx {

/// From here on the codes are those of walls, windows and doors. While one is armed, a drag does not pan the camera.
inline constexpr int first_wall_code = 1000;

/// The ways in which an armed code can reach the map.
struct SpawnPaths {
    bool tap = false;
    bool paint = false;
    bool spawner = false;  ///< a tap in spawner mode
    bool release = false;  ///< a piece dragged off its button
};

/// What one value of `global.spawn` places.
struct SpawnCode {
    int code = 0;
    Kind kind = no_kind;
    Layer layer{};
    SpawnPaths paths{};
    SpawnPaths free_paths{};  ///< those that work without the advert unlock; a release always does
    Kind spawner = no_kind;
    Layer spawner_layer = layer::Spawners;
    bool refused_as_spawner = false;   ///< spawner mode says that it cannot, where other codes do nothing
    bool one_at_a_time = false;        ///< places nothing while one of its kind exists
    Kind MapGlobals::*pick = nullptr;  ///< for a kind with several looks, the global that holds the next one

    Kind next_kind(const MapGlobals& global) const { return pick ? global.*pick : kind; }

    /// The paths that work now.
    SpawnPaths open_paths(const MapGlobals& global) const { return global.allow ? paths : free_paths; }
};

std::span<const SpawnCode> spawn_codes();

/// The row of a code, or null for one that places nothing.
const SpawnCode* find_spawn_code(int code);

}  // namespace qx
