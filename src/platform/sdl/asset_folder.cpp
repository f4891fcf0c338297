#include "platform/sdl/asset_folder.h"

#include "platform/sdl/support.h"

namespace qx::sdl {

AssetFolder AssetFolder::beside_executable() {
    // Android has no base path, and looks relative names up in the package.
    const Owned<char, SDL_free> base(SDL_GetBasePath());
    return AssetFolder(std::string(base ? base.get() : "") + "assets");
}

SDL_RWops* AssetFolder::open(std::string_view name) const {
    return SDL_RWFromFile((path_ + '/' + std::string(name)).c_str(), "rb");
}

std::optional<std::string> AssetFolder::read(std::string_view name) const {
    std::size_t size = 0;
    const Owned<char, SDL_free> bytes(static_cast<char*>(SDL_LoadFile_RW(open(name), &size, 1)));
    if (!bytes) return std::nullopt;
    return std::string(bytes.get(), size);
}

}  // namespace qx::sdl
