/*
 * Translates between layers, their names and their numbers by searching one table from the front.
 * Lookups by name or number may fail and then give nullopt, while name_of expects a layer that is
 * listed.
 */
#include "model/layers.h"

#include <algorithm>

namespace qx {

namespace {

struct NamedLayer {
    std::string_view name;
    Layer layer;
};

// A new layer needs a row here as well as its constant, or none of the three lookups will find it.
constexpr NamedLayer layers[] = {
    {"Clouds", layer::Clouds},
    {"Plane", layer::Plane},
    {"Buildingsmiddle", layer::Buildingsmiddle},
    {"Rainfront", layer::Rainfront},
    {"Floor", layer::Floor},
    {"Crater", layer::Crater},
    {"Blood", layer::Blood},
    {"Spawners", layer::Spawners},
    {"VehicleObjective", layer::VehicleObjective},
    {"UnitSelection_Move_DoNotUse", layer::UnitSelection_Move_DoNotUse},
    {"depth2100", layer::depth2100},
    {"ZombieUnits", layer::ZombieUnits},
    {"Units", layer::Units},
    {"Doors", layer::Doors},
    {"Buildings", layer::Buildings},
    {"Barricades", layer::Barricades},
    {"Vehicles", layer::Vehicles},
    {"Towers", layer::Towers},
    {"Streetlights", layer::Streetlights},
    {"depth900", layer::depth900},
    {"Bullets", layer::Bullets},
    {"depth500", layer::depth500},
    {"Explosions", layer::Explosions},
    {"Aircraft", layer::Aircraft},
    {"Weather", layer::Weather},
    {"veil", layer::veil},
    {"overlay", layer::overlay},
    {"Instances", layer::Instances},
};

// A search without a match yields the table's end, which must not be dereferenced.
std::optional<Layer> layer_in(const NamedLayer* row) {
    return row != std::end(layers) ? std::optional(row->layer) : std::nullopt;
}

}  // namespace

std::optional<Layer> layer_named(std::string_view name) {
    return layer_in(std::ranges::find(layers, name, &NamedLayer::name));
}

std::optional<Layer> layer_numbered(int number) {
    // Only exact numbers match: 110 gives Units, 115 gives nullopt.
    return layer_in(std::ranges::find(layers, number, [](NamedLayer row) { return static_cast<int>(row.layer); }));
}

std::string_view name_of(Layer layer) {
    return std::ranges::find(layers, layer, &NamedLayer::layer)->name;
}

}  // namespace qx
