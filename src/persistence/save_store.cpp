/*
 * Replaces groups of files so that an interrupted save still reads as the old group or the new
 * one. A commit settles an open journal, drops unchanged files, and then renames a single file
 * directly or stages several behind a journal. The journal is looked up afresh each time, so reads
 * and later commits carry on from what an earlier run left.
 */
#include "persistence/save_store.h"

#include <algorithm>
#include <sstream>

#include "runtime/files.h"

namespace qx {
namespace {

constexpr char journal[] = "save.journal";

std::string spare_of(const std::string& name) {
    return name + ".new";
}

}  // namespace

bool SaveStore::exists(const std::string& name) const {
    return files_.exists(name) || read(name);
}

std::optional<std::string> SaveStore::read(const std::string& name) const {
    const auto committed = journalled();
    if (!committed) return std::nullopt;
    // With a.sav in the journal, a.sav.new is read while it exists; once that is renamed, a.sav
    // itself is the new file.
    const bool in_spare = std::ranges::count(*committed, name) > 0 && files_.exists(spare_of(name));
    return files_.read(in_spare ? spare_of(name) : name);
}

bool SaveStore::commit(Save save) {
    // The spares of an open journal are somebody's save, and must not be written over.
    if (!settle()) return false;
    std::erase_if(save, [this](const SaveFile& file) { return files_.read(file.name) == file.bytes; });
    if (save.empty()) return true;
    if (save.size() == 1) return replace(save.front());

    if (!stage(save)) {
        for (const SaveFile& file : save) files_.remove(spare_of(file.name));
        return false;
    }
    // The result does not matter here: the journal is in place, so the save counts, and the next
    // commit settles the rest.
    settle();
    return true;
}

bool SaveStore::settle() {
    if (!files_.exists(journal)) return true;
    const auto committed = journalled();
    const auto take_name = [this](const std::string& name) {
        // A missing spare was renamed by an earlier attempt, so settling can be repeated.
        return !files_.exists(spare_of(name)) || files_.rename(spare_of(name), name);
    };
    return committed && std::ranges::all_of(*committed, take_name) && files_.remove(journal);
}

std::optional<std::string> SaveStore::set_aside(const std::string& name) {
    std::string aside = name + ".damaged";
    for (int number = 2; files_.exists(aside); ++number) aside = name + ".damaged" + std::to_string(number);
    // Settling first keeps a committed spare from being renamed onto the freed name later.
    if (!settle() || !files_.rename(name, aside)) return std::nullopt;
    return aside;
}

std::optional<std::vector<std::string>> SaveStore::journalled() const {
    std::vector<std::string> names;
    if (!files_.exists(journal)) return names;
    const auto text = files_.read(journal);
    if (!text) return std::nullopt;
    std::istringstream lines(*text);
    for (std::string name; std::getline(lines, name);) names.push_back(name);
    return names;
}

bool SaveStore::stage(const Save& save) {
    std::string names;
    for (const SaveFile& file : save) {
        if (!files_.write(spare_of(file.name), file.bytes)) return false;
        names += file.name + '\n';
    }
    // The journal goes last, when every spare it names has been written.
    return replace({journal, names});
}

bool SaveStore::replace(const SaveFile& file) {
    const std::string spare = spare_of(file.name);
    if (files_.write(spare, file.bytes) && files_.rename(spare, file.name)) return true;
    files_.remove(spare);
    return false;
}

}  // namespace qx
