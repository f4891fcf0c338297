#pragma once

#include <optional>
#include <string_view>

#include "runtime/kinds.h"

namespace qx {

// From the bottom up. Saves store these numbers, so they never change; the gaps are for new layers.
namespace layer {

// The title's
inline constexpr Layer Clouds{5};
inline constexpr Layer Plane{10};
inline constexpr Layer Buildingsmiddle{15};
inline constexpr Layer Rainfront{20};

// The maps'
inline constexpr Layer Floor{30};
inline constexpr Layer Crater{40};
inline constexpr Layer Blood{50};
inline constexpr Layer Spawners{60};
inline constexpr Layer VehicleObjective{70};
inline constexpr Layer UnitSelection_Move_DoNotUse{80};
inline constexpr Layer depth2100{90};  ///< shots of towers and turrets
inline constexpr Layer ZombieUnits{100};
inline constexpr Layer Units{110};
inline constexpr Layer Doors{120};
inline constexpr Layer Buildings{130};
inline constexpr Layer Barricades{140};
inline constexpr Layer Vehicles{150};
inline constexpr Layer Towers{160};
inline constexpr Layer Streetlights{170};
inline constexpr Layer depth900{180};  ///< shots of the Chinook
inline constexpr Layer Bullets{190};
inline constexpr Layer depth500{200};  ///< all other shots
inline constexpr Layer Explosions{210};
inline constexpr Layer Aircraft{220};
inline constexpr Layer Weather{230};
inline constexpr Layer veil{235};  ///< the night
inline constexpr Layer overlay{240};
inline constexpr Layer Instances{250};

}  // namespace layer

std::optional<Layer> layer_named(std::string_view name);
std::optional<Layer> layer_numbered(int number);
std::string_view name_of(Layer layer);

}  // namespace qx
