#pragma once

#include "asset_build/sprite_source.h"

namespace qx::asset_build {

/// Fills `folder` with the sprites' pages and the index.txt that `AtlasIndex` reads.
void write_atlas(const std::vector<SpriteSource>& sprites, const Cache& cache, const fs::path& folder);

}  // namespace qx::asset_build
