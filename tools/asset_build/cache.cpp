/*
 * Finds or makes a folder named after a label and a hash of its ingredients. A finished entry is
 * returned without locking; otherwise the maker works in a draft folder under a file lock, and a
 * rename publishes the result.
 */
#include "asset_build/cache.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace qx::asset_build {
namespace {

/// Held against other threads and processes. The system lets go of it if its holder is killed.
class FileLock {
public:
    explicit FileLock(const fs::path& file) : descriptor_(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        if (descriptor_ < 0 || flock(descriptor_, LOCK_EX) != 0) throw AssetError(file, "cannot be locked");
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { close(descriptor_); }

private:
    int descriptor_;
};

}  // namespace

Cache::Cache(const fs::path& folder) : folder_(fs::absolute(folder)) {
    fs::create_directories(folder_);
}

fs::path Cache::entry(std::string_view label, std::string_view ingredients,
                      const std::function<void(const fs::path&)>& make) const {
    const std::string name = fmt::format("{}-{:016x}", label, std::hash<std::string_view>{}(ingredients));
    fs::path finished = folder_ / name;
    if (fs::exists(finished)) return finished;

    const fs::path lock_file = folder_ / (name + ".lock");
    const FileLock lock(lock_file);
    // Another holder may have finished the entry while this one waited for the lock.
    if (!fs::exists(finished)) {
        const fs::path draft = folder_ / (name + ".draft");
        // Clears what a build that died or threw has left behind.
        fs::remove_all(draft);
        fs::create_directory(draft);
        make(draft);
        // Renamed only when complete, so the check without a lock never finds a half-filled
        // folder.
        fs::rename(draft, finished);
    }
    fs::remove(lock_file);
    return finished;
}

}  // namespace qx::asset_build
