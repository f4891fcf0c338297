/*
 * Keeps files as strings in a map, and sets a planned failure against a running count of changes.
 * Writing, renaming and removing draw their fate first, so even a change refused for its name uses
 * up a turn, while reading does not.
 */
#include "platform/memory_files.h"

namespace qx {

std::optional<std::string> MemoryFiles::read(std::string_view name) const {
    const auto file = contents.find(name);
    if (file == contents.end()) return std::nullopt;
    return file->second;
}

bool MemoryFiles::write(std::string_view name, std::string_view bytes) {
    const Fate fate = next_change();
    if (fate == Fate::never_runs || !is_plain(name)) return false;
    // The cut-off half replaces the old contents: a failed write of 9 bytes leaves 4.
    contents[std::string(name)] = fate == Fate::succeeds ? bytes : bytes.substr(0, bytes.size() / 2);
    return fate == Fate::succeeds;
}

bool MemoryFiles::rename(std::string_view from, std::string_view to) {
    if (next_change() != Fate::succeeds || !exists(from) || !is_plain(to)) return false;
    auto file = contents.extract(std::string(from));
    contents[std::string(to)] = std::move(file.mapped());
    return true;
}

bool MemoryFiles::remove(std::string_view name) {
    if (next_change() != Fate::succeeds || !is_plain(name)) return false;
    contents.erase(std::string(name));
    return true;
}

void MemoryFiles::plan_failure(int successes, bool fatal) {
    // After 5 changes, 2 successes let numbers 5 and 6 through and fail number 7.
    first_failure_ = changes_ + successes;
    fatal_ = fatal;
}

MemoryFiles::Fate MemoryFiles::next_change() {
    const int change = changes_++;
    if (!first_failure_ || change < *first_failure_) return Fate::succeeds;
    if (change == *first_failure_) return Fate::fails;
    return fatal_ ? Fate::never_runs : Fate::succeeds;
}

}  // namespace qx
