#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qx {

class Files;

struct SaveFile {
    std::string name;
    std::string bytes;
};

/// Files that must reach the disk together or not at all.
using Save = std::vector<SaveFile>;

/// The save folder, changed by whole saves only.
///
/// Each file of a save is first written under a spare name. Then a journal that lists them is renamed into place, and
/// that one step commits the save: before it the spares mean nothing, after it they are the files. Last, the spares
/// take their real names and the journal goes. Reading follows the journal, so a save that was cut short after its
/// commit is whole even on a disk that refuses all further changes. The store keeps no state but the folder.
class SaveStore {
public:
    explicit SaveStore(Files& files) : files_(files) {}

    bool exists(const std::string& name) const;
    /// Nothing if the file is missing or cannot be read.
    std::optional<std::string> read(const std::string& name) const;

    /// True once the whole save is on the disk. After false, every file reads as it did before.
    [[nodiscard]] bool commit(Save save);
    /// Completes a save that was cut short after its commit. False while one is still open.
    bool settle();
    /// Moves a file to a free name beside it, where no save will replace it, and gives that name.
    std::optional<std::string> set_aside(const std::string& name);

private:
    /// The files whose spares are committed; nothing if there is a journal that cannot be read.
    std::optional<std::vector<std::string>> journalled() const;
    bool stage(const Save& save);
    bool replace(const SaveFile& file);

    Files& files_;
};

}  // namespace qx
