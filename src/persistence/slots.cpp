/*
 * Saves and restores a scene as three files, for units, vehicles and buildings. Opening a slot
 * reads them to find the map, goes there and calls slotload; rebuild_slot reads them again in the
 * open map, and replaces the scene only after that reading has succeeded.
 */
#include "persistence/slots.h"

#include <algorithm>

#include "model/operations.h"
#include "persistence/furniture_variants.h"
#include "persistence/scene_files.h"

namespace qx {
namespace {

// The two fixed rooms come before the free play maps, so four maps would make six entries.
// SceneFile holds just a span of this array, which must therefore outlive it.
constexpr auto slot_rooms = [] {
    std::array<Room, free_play_maps.size() + 2> rooms{rm_tutorial, rm_arena};
    std::ranges::copy(free_play_maps, rooms.begin() + 2);
    return rooms;
}();

std::array<SceneFile, 3> files_of(int slot) {
    const std::string stem = "savedgame" + std::to_string(slot);
    return {{{save_set::units, stem + "units.sav", slot_rooms},
             {save_set::vehicles, stem + "vehicles.sav", slot_rooms},
             {save_set::buildings, stem + "buildings.sav", slot_rooms}}};
}

/// The room of the last unit or, for want of units, of the last vehicle or building.
std::optional<Room> room_of(const std::vector<LoadedFile>& scene) {
    for (const LoadedFile& file : scene) {
        if (!file.records.empty()) return room_named(file.records.back().room);
    }
    return std::nullopt;
}

/// Nothing, and a dialog, if a file is unreadable or none of the slot's records is of any use.
std::optional<std::vector<LoadedFile>> read_slot(Game& game, int slot) {
    std::vector<LoadedFile> scene;
    for (const SceneFile& file : files_of(slot)) scene.push_back(read_scene_file(game, file));
    // If all of three unit records were refused, the slot still loads as long as another file
    // names a room; an unreadable file always spoils it.
    const auto spoils = [has_room = room_of(scene).has_value()](const LoadedFile& file) {
        return file.state == LoadedFile::State::unreadable || (file.all_skipped() && !has_room);
    };
    if (std::ranges::none_of(scene, spoils)) return scene;
    game.host.show_message("Save# " + std::to_string(slot) + " is damaged and cannot be loaded.");
    return std::nullopt;
}

}  // namespace

bool slotsave(Game& game, int slot) {
    if (save_scene(game, files_of(slot))) return true;
    report_failed_save(game);
    return false;
}

void open_slot(Game& game, int slot) {
    const auto scene = read_slot(game, slot);
    // An empty slot has no records and so no room, and ends below without a dialog.
    const auto room = scene ? room_of(*scene) : std::nullopt;
    if (!room) return;
    savedroomgoto(game, *room);
    slotload(game, slot, 1);
}

void rebuild_slot(Game& game, int slot) {
    if (!among(game.room(), slot_rooms)) return;
    const auto scene = read_slot(game, slot);
    if (!scene) return;
    // Taken from the old scene, so this must come before the destroying.
    const FurnitureVariants variants(game.world);
    for (const LoadedFile& file : *scene) game.world.destroy_all(file.set.members);
    game.world.destroy_all(kind::destroythese);
    for (const LoadedFile& file : *scene) rebuild(game, file);
    variants.restore(game.world);
}

}  // namespace qx
