#pragma once

#include "asset_build/sprite_source.h"

namespace qx::asset_build {

/// Fills `folder` with pictures of every sprite's frames and name, a group at a time.
void write_sheets(const std::vector<SpriteSource>& sprites, const Cache& cache, const fs::path& folder);

}  // namespace qx::asset_build
