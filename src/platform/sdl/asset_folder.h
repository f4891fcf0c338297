#pragma once

#include <optional>
#include <string>
#include <string_view>

struct SDL_RWops;

namespace qx::sdl {

/// The built assets, read through SDL's streams so that they may also lie in an app's package.
class AssetFolder {
public:
    /// The folder "assets" beside the executable, whatever the working folder is.
    static AssetFolder beside_executable();

    explicit AssetFolder(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    /// The caller owns the stream; null if the file cannot be opened.
    SDL_RWops* open(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;

private:
    std::string path_;
};

}  // namespace qx::sdl
