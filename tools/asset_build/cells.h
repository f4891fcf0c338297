#pragma once

#include <vector>

#include "asset_build/image.h"
#include "asset_build/sprite_source.h"

namespace qx::asset_build {

/// One frame at one level, ready to go on a page: trimmed, and with a border that keeps its neighbours out.
struct Cell {
    Image image{};  ///< empty for a frame with nothing on it
    Box texels{};   ///< the part of the image that is drawn
    Box logical{};  ///< what that covers, measured from the sprite's origin
};

/// How many levels the sprite needs to stay smooth in the farthest view.
int level_count(const SpriteSource& sprite);

/// The cells of all its frames, level by level.
std::vector<Cell> cut_cells(const SpriteSource& sprite, const Image& strip);

}  // namespace qx::asset_build
