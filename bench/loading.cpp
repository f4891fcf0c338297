// How long the player waits for a map or a save.

#include <fmt/format.h>

#include <filesystem>
#include <random>

#include "measures.h"
#include "persistence/slots.h"
#include "platform/folder_files.h"
#include "scenes.h"

namespace qx::bench {
namespace {

constexpr int slot = 1;
constexpr int units = 10'000;

/// An outbreak whose saves go to the real disk.
struct SavedTown {
    SavedTown() {
        outbreak(town, units);
        town.run(60);
    }
    ~SavedTown() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("quarantix-bench-{}", std::random_device()());
    FolderFiles files{folder.string()};
    Town town{&files};
};

void save(benchmark::State& state) {
    SavedTown saved;
    while (state.KeepRunning()) {
        if (!slotsave(saved.town.game, slot)) state.SkipWithError("the save failed");
    }
}

/// From the press of the slot's button to the first picture of the scene, the map's own loading included.
void load(benchmark::State& state) {
    SavedTown saved;
    Town& town = saved.town;
    slotsave(town.game, slot);
    town.game.enter(rm_load);
    while (state.KeepRunning()) {
        open_slot(town.game, slot);
        town.game.enter(rm_devroom);
        town.run(1);
    }
    if (town.units() < units) state.SkipWithError("the load lost units");
}

/// Up to the first picture, for which the path grids are built.
void enter_map(benchmark::State& state, Room map) {
    Town town;
    town.game.enter(rm_title);
    town.game.global.thrive = map == rm_camp || among(map, mission_maps);
    while (state.KeepRunning()) {
        town.game.enter(map);
        town.run(1);
    }
}

}  // namespace

void add_loading_measures() {
    add("save/10000", save);
    add("load/10000", load);
    const auto add_map = [](Room map) { add(fmt::format("map/{}", map.name), enter_map, map); };
    std::ranges::for_each(free_play_maps, add_map);
    std::ranges::for_each(mission_maps, add_map);
    std::ranges::for_each(std::array{rm_camp, rm_tutorial, rm_thriveroom}, add_map);
}

}  // namespace qx::bench
