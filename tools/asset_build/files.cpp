/*
 * Reads, finds and writes the files of an asset build, and reports the faults it checks for as an
 * AssetError that names the file. find_sources gives sources in a fixed order, and
 * text_with_references joins a source with all it depends on. OutputFolder writes through
 * write_file and notes each name, so that remove_the_rest, called last, can delete what no write
 * has named.
 */
#include "asset_build/files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

namespace qx::asset_build {
namespace {

bool is_identifier(const std::string& name) {
    return std::isalpha(static_cast<unsigned char>(name.front())) &&
           std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

}  // namespace

std::string read_file(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) throw AssetError(file, error.message());
    std::string contents(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(contents.data(), std::ssize(contents))) {
        throw AssetError(file, "cannot be read");
    }
    return contents;
}

void write_file(const fs::path& file, std::string_view contents) {
    if (fs::exists(file) && read_file(file) == contents) return;
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << contents).flush()) throw AssetError(file, "cannot be written");
}

std::vector<fs::path> find_sources(const fs::path& folder, std::string_view extension) {
    if (!fs::exists(folder)) return {};
    // The map sorts by name, as folders are listed in no set order, and also finds duplicates:
    // `a/gun.svg` and `b/gun.svg` share the stem `gun`.
    std::map<std::string, fs::path> by_name;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        const std::string name = file.stem().string();
        if (file.extension() != extension || name.starts_with('_')) continue;
        if (!is_identifier(name)) throw AssetError(file, "its name is no identifier");
        const auto [other, fresh] = by_name.emplace(name, file);
        if (!fresh) throw AssetError(file, "has the same name as " + other->second.string());
    }
    std::vector<fs::path> files;
    files.reserve(by_name.size());
    for (const auto& [name, file] : by_name) files.push_back(file);
    return files;
}

std::string text_with_references(const fs::path& source, ReferenceFinder references) {
    std::string all;
    // Paths are kept in normal form so that one file reached by two routes compares equal:
    // `art/../shared/_base.svg` becomes `shared/_base.svg`.
    std::vector<fs::path> files{source.lexically_normal()};
    for (std::size_t next = 0; next < files.size(); ++next) {
        // This must be a copy, because push_back below may move the vector's elements.
        const fs::path file = files[next];
        const std::string text = read_file(file);
        all += text;
        for (const std::string& name : references(text)) {
            const fs::path other = (file.parent_path() / name).lexically_normal();
            if (!fs::is_regular_file(other)) throw AssetError(file, "needs " + name + ", which is missing");
            // Each file is queued once, so files that refer to each other in a circle still come
            // to an end.
            if (std::ranges::find(files, other) == files.end()) files.push_back(other);
        }
    }
    return all;
}

OutputFolder::OutputFolder(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
}

void OutputFolder::write(const fs::path& name, std::string_view contents) {
    write_file(folder_ / name, contents);
    written_.insert(name);
}

void OutputFolder::remove_the_rest() const {
    // Entries are compared by bare file name, so what is written must lie directly in the folder.
    for (const fs::path& file : fs::directory_iterator(folder_)) {
        if (!written_.contains(file.filename())) fs::remove(file);
    }
}

}  // namespace qx::asset_build
