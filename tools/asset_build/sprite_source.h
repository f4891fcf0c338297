#pragma once

#include <string>
#include <vector>

#include "asset_build/cache.h"
#include "runtime/shape.h"

namespace qx::asset_build {

/// A sprite's file and what its root element says.
struct SpriteSource {
    fs::path file{};
    std::string name{};
    std::string group{};  ///< its folder
    Vec2 size{};          ///< of one frame
    Vec2 origin{};
    int frames = 1;
    double speed = 0;
    Shape shape{};
    double density = 0;
    bool tiles = false;

    /// The size of a frame in texels, `level` halvings below the finest.
    int texel_width(int level = 0) const;
    int texel_height(int level = 0) const;
};

SpriteSource read_sprite(const fs::path& file);

/// All in and below the folder, in the order of their names, which is that of `Sprite::index`.
std::vector<SpriteSource> read_sprites(const fs::path& folder);

/// For each sprite, the PNG of its frames side by side at the finest level. Its path changes when the sprite does.
std::vector<fs::path> render_strips(const std::vector<SpriteSource>& sprites, const Cache& cache);

}  // namespace qx::asset_build
