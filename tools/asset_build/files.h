#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qx::asset_build {

namespace fs = std::filesystem;

/// A fault in an asset. Its message begins with the file's name, as a compiler's does.
struct AssetError : std::runtime_error {
    AssetError(const fs::path& file, const std::string& fault)
        : std::runtime_error(file.string() + ": error: " + fault) {}
};

std::string read_file(const fs::path& file);

/// Leaves a file that already has these contents alone, so that nothing made from it is rebuilt.
void write_file(const fs::path& file, std::string_view contents);

/// The files with this extension in and below `folder`, but for the shared ones that begin with `_`, in the order of
/// their names. The names go into the code, so each must be an identifier, and unique.
std::vector<fs::path> find_sources(const fs::path& folder, std::string_view extension);

/// Finds the files that a source's text pulls in, relative to its folder.
using ReferenceFinder = std::vector<std::string> (*)(std::string_view text);

/// The text of a source and of all that it pulls in, however indirectly.
std::string text_with_references(const fs::path& source, ReferenceFinder references);

/// A folder of the build's output, which in the end holds nothing but what was put there this time.
class OutputFolder {
public:
    explicit OutputFolder(fs::path folder);

    void write(const fs::path& name, std::string_view contents);
    void copy(const fs::path& name, const fs::path& original) { write(name, read_file(original)); }
    void remove_the_rest() const;

private:
    fs::path folder_;
    std::set<fs::path> written_;
};

}  // namespace qx::asset_build
