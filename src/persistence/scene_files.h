#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/game.h"
#include "persistence/instance_list.h"
#include "persistence/save_store.h"

// Between the world and instance list files.
namespace qx {

/// What one file keeps.
struct SaveSet {
    Kind members;  ///< the only kinds that its records may create
    ListForm form;
    Layer layer;  ///< where they are created
    // The form's own number, if it has one.
    double (*value_of)(Game& game, Instance& member) = nullptr;
    void (*restore_value)(Game& game, Instance& member, double value) = nullptr;
};

namespace save_set {
extern const SaveSet units, vehicles, buildings, variables, screen_mode;
}  // namespace save_set

struct SceneFile {
    const SaveSet& set;
    std::string name;
    std::span<const Room> rooms{};  ///< those that its records may name; any if empty
};

/// A file that has been read and checked.
struct LoadedFile {
    enum class State : std::uint8_t { missing, unreadable, sound };

    const SaveSet& set;
    State state = State::missing;
    std::vector<Record> records{};
    int skipped = 0;

    /// It has records, but none that could be used.
    bool all_skipped() const { return skipped > 0 && records.empty(); }
};

/// Adds the file to the save, with a record for each live member of its set.
void instancelistwrite(Game& game, const SceneFile& file, Save& save);

/// Commits the files as one save, together with `others`. The caller tells the player of a failure.
[[nodiscard]] bool save_scene(Game& game, std::span<const SceneFile> files, Save others = {});
void report_failed_save(Game& game);

/// Changes nothing. Records that the file may not hold are left out and logged.
LoadedFile read_scene_file(Game& game, const SceneFile& file);

/// Goes to the room that a save names. The caller then has the loader rebuild the scene there.
void savedroomgoto(Game& game, Room saved);

/// Creates the file's instances, if it is sound.
void rebuild(Game& game, const LoadedFile& file);

}  // namespace qx
