/*
 * Stores the camp's scene files and the progress as a single save, and rebuilds the camp's room
 * from those files. The public save functions reach autosave, which does nothing while a restore
 * is pending, has may_replace check the files that would be overwritten, and decides whether the
 * player hears of a failure. Resuming takes two steps: resume_camp asks for the room and a delayed
 * restore, and the loader's timer later calls rebuild_camp. Saving and rebuilding both judge a
 * file through read_camp_file, so they agree on what counts as unreadable.
 */
#include "persistence/camp.h"

#include <algorithm>

#include "model/operations.h"
#include "persistence/furniture_variants.h"
#include "persistence/progress.h"
#include "persistence/progress_keeper.h"
#include "persistence/rescue.h"
#include "persistence/scene_files.h"

namespace qx {
namespace {

using State = LoadedFile::State;

constexpr std::array camp_rooms{rm_camp};
constexpr char boarding_units[] = "savedgameunitsthrive.sav";

SceneFile variables_file(const Globals& global) {
    return {save_set::variables, global.filename4};
}

/// In the order of their rebuilding.
std::array<SceneFile, 4> camp_files(const Globals& global) {
    return {{variables_file(global),
             {save_set::units, global.filename1, camp_rooms},
             {save_set::vehicles, global.filename2, camp_rooms},
             {save_set::buildings, global.filename3, camp_rooms}}};
}

bool restore_is_pending(const Game& game) {
    const Instance* loader = game.world.first(kind::load);
    return loader != nullptr && loader->armed(timer_slot::thriverestore);
}

/// A file of which nothing can be used counts as unreadable, or the next autosave would wipe it out.
LoadedFile read_camp_file(Game& game, const SceneFile& file) {
    LoadedFile loaded = read_scene_file(game, file);
    if (loaded.all_skipped()) loaded.state = State::unreadable;
    return loaded;
}

/// An unreadable file may yet be mended, so no autosave replaces one.
bool may_replace(Game& game, const SceneFile& file) {
    // A file already awaiting rescue is not read again. One at risk may be replaced once rescue
    // succeeds; otherwise the whole save is refused, not this file alone.
    const bool at_risk = awaits_rescue(game, file.name) || read_camp_file(game, file).state == State::unreadable;
    return !at_risk || rescue(game, file.name);
}

SaveOutcome save_or_refuse(Game& game, std::span<const SceneFile> files, bool with_progress) {
    Save others;
    if (with_progress) {
        // The progress comes first, so its refusal ends the save before a scene file is examined.
        auto progress = progress_to_save(game);
        if (!progress) return SaveOutcome::refused;
        others.push_back(std::move(*progress));
    }
    // With no files this holds at once, which lets the progress be saved alone.
    if (!std::ranges::all_of(files, [&](const SceneFile& file) { return may_replace(game, file); })) {
        return SaveOutcome::refused;
    }
    return save_scene(game, files, std::move(others)) ? SaveOutcome::stored : SaveOutcome::failed;
}

bool try_to_save(Game& game, std::span<const SceneFile> files, bool with_progress) {
    const SaveOutcome outcome = save_or_refuse(game, files, with_progress);
    // Noted before the outcome shrinks to a bool, because a failed save and a refused one are
    // treated differently there. An empty list of files marks a save of the progress alone.
    if (with_progress) note_progress_save(game, outcome, files.empty());
    return outcome == SaveOutcome::stored;
}

void autosave(Game& game, std::span<const SceneFile> files, bool with_progress) {
    if (restore_is_pending(game)) return;
    auto* keeper = game.world.first<ProgressKeeper>(kind::Ini_file1);
    const bool saved = try_to_save(game, files, with_progress && keeper != nullptr);
    // With a keeper, a run of failures is reported once: if three saves fail in a row, the first
    // speaks and the flag silences the other two, until a success clears it. Without a keeper
    // there is no flag, so each failure is reported.
    if (!saved && !(keeper && keeper->failure_reported)) report_failed_save(game);
    // A save of the hints alone may succeed for having nothing to write, which proves nothing of the disk.
    if (keeper && (!saved || with_progress)) keeper->failure_reported = !saved;
}

}  // namespace

void thrivesnapshot(Game& game) {
    if (game.world.exists(kind::thrivesave)) autosave(game, camp_files(game.global), true);
}

void progresssave(Game& game) {
    if (!game.world.exists(kind::Ini_file1) || progress_is_saved(game)) return;
    // The snapshot carries the progress too, so the totals are not stored apart from the units
    // they must agree with.
    if (game.world.exists(kind::thrivesave)) return thrivesnapshot(game);
    autosave(game, {}, true);
}

void save_hint_step(Game& game) {
    autosave(game, std::array{variables_file(game.global)}, false);
}

void save_boarding_copies(Game& game) {
    const SceneFile copies[] = {{save_set::units, boarding_units},
                                {save_set::vehicles, "savedgamevehiclesthrive.sav"},
                                {save_set::buildings, "savedgamebuildingsthrive.sav"}};
    autosave(game, copies, false);
}

bool camp_is_saved(Game& game) {
    const SaveStore store(game.host.files());
    const Globals& global = game.global;
    // One of the three is enough. The variables file does not count, since save_hint_step can
    // write it without a camp.
    return store.exists(global.filename1) || store.exists(global.filename2) || store.exists(global.filename3);
}

bool boarding_copy_is_saved(Game& game) {
    // The units' copy can speak for the other two because save_boarding_copies stores them in the
    // same save.
    return SaveStore(game.host.files()).exists(boarding_units);
}

void resume_camp(Game& game, double delay) {
    // The test needs the room being left, so it stands before the calls that ask for the camp.
    if (!among(game.room(), mission_maps)) load_force(game);
    // The camp's files may name no other room, so they need not be read for it.
    if (camp_is_saved(game)) {
        savedroomgoto(game, rm_camp);
    } else {
        game.go_to(rm_camp);
    }
    thriverestore(game, delay);
}

void rebuild_camp(Game& game) {
    // The restore is delayed, so the player may be elsewhere when it fires, and the camp's records
    // must not be built there.
    if (game.room() != rm_camp) return;
    const auto files = camp_files(game.global);
    std::vector<LoadedFile> scene;
    scene.reserve(files.size());
    for (const SceneFile& file : files) scene.push_back(read_camp_file(game, file));
    // Sets are told apart by address, not by content. The answer needs the files read beforehand,
    // as it decides below what becomes of the other sets.
    const bool has_units = std::ranges::any_of(
        scene, [](const LoadedFile& file) { return &file.set == &save_set::units && file.state == State::sound; });

    // Noted while the map's furniture still stands; after the clearing there would be nothing to
    // copy from.
    const FurnitureVariants variants(game.world);
    // The clearing is finished before the first rebuild, so that no set's clearing can remove what
    // another file has just brought back.
    for (std::size_t each = 0; each < files.size(); ++each) {
        // In place of an unreadable file the camp keeps what the map gave it.
        if (scene[each].state == State::unreadable) {
            rescue(game, files[each].name);
            continue;
        }
        call_off_rescue(game, files[each].name);
        // A sound file replaces its own set. A set whose file is neither sound nor unreadable is
        // cleared only beside sound units: with them, the map's vehicles go even if no file brings
        // others, and without them they stay.
        if (scene[each].state == State::sound || has_units) game.world.destroy_all(files[each].set.members);
    }
    if (has_units) game.world.destroy_all(kind::destroythese);
    for (const LoadedFile& file : scene) rebuild(game, file);
    variants.restore(game.world);
}

}  // namespace qx
