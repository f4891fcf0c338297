#include "persistence/progress.h"

#include "model/boarding.h"
#include "model/game.h"
#include "persistence/loader.h"
#include "persistence/progress_file.h"
#include "persistence/rescue.h"

namespace qx {
namespace {

constexpr char filename[] = "S5.json";
constexpr std::string_view experience = "Save1";
constexpr std::string_view material = "Save5";

/// Nothing if there is no file, or only one that is unreadable, which is then moved aside.
std::optional<Progress> read_progress(Game& game) {
    const SaveStore store(game.host.files());
    if (!store.exists(filename)) return std::nullopt;
    auto progress = decode_progress(store.read(filename).value_or(""));
    if (!progress) rescue(game, filename);
    return progress;
}

/// What a save of the progress alone should have stored, while none has stored the progress since.
const std::string* unwritten_progress(const Game& game) {
    const auto* loader = game.world.first<Loader>(kind::load);
    return loader != nullptr && loader->unwritten_progress ? &*loader->unwritten_progress : nullptr;
}

/// The progress as the disk should hold it. Totals that a failed save left newer than the disk's are not undone by the
/// next room.
std::optional<Progress> latest_progress(Game& game) {
    if (const std::string* unwritten = unwritten_progress(game)) return decode_progress(*unwritten);
    return read_progress(game);
}

std::string bytes_of(const Globals& global) {
    Progress progress{{experience, global.zombiepoints}, {material, global.credits}};
    for (const BoardingRow& row : boarding_table) progress[row.section] = global.*row.count;
    return encode_progress(progress);
}

}  // namespace

void progressload(Game& game) {
    auto progress = latest_progress(game);
    if (!progress) return;
    game.global.zombiepoints = static_cast<int>((*progress)[experience]);
    game.global.credits = (*progress)[material];
}

void load_force(Game& game) {
    const bool from_disk = unwritten_progress(game) == nullptr;
    auto progress = latest_progress(game);
    if (!progress) return;
    if (from_disk) call_off_rescue(game, filename);
    for (const BoardingRow& row : boarding_table) {
        game.global.*row.count = std::max(static_cast<int>((*progress)[row.section]), 0);
    }
}

std::optional<SaveFile> progress_to_save(Game& game) {
    if (awaits_rescue(game, filename) && !rescue(game, filename)) return std::nullopt;
    if (!read_progress(game) && SaveStore(game.host.files()).exists(filename)) return std::nullopt;
    return SaveFile{filename, bytes_of(game.global)};
}

bool progress_is_saved(Game& game) {
    return unwritten_progress(game) == nullptr && SaveStore(game.host.files()).read(filename) == bytes_of(game.global);
}

void note_progress_save(Game& game, SaveOutcome outcome, bool alone) {
    auto* loader = game.world.first<Loader>(kind::load);
    if (loader == nullptr) return;
    const bool stored = outcome == SaveOutcome::stored;
    if (stored) loader->unwritten_progress.reset();
    // The camp's save fails whole, which leaves the disk agreeing with itself. Until one is stored, totals kept from
    // a later save would count as aboard units that the camp on the disk still holds ashore.
    if (!alone) loader->camp_unsaved = !stored;
    if (stored || !alone || loader->camp_unsaved) return;
    // A refused save's totals may be a reset that the unreadable file left standing. Only those that came from kept
    // ones are newer than the disk's.
    const bool newer = outcome == SaveOutcome::failed || loader->unwritten_progress;
    if (newer) loader->unwritten_progress = bytes_of(game.global);
}

}  // namespace qx
