#pragma once

#include <vector>

#include "asset_build/image.h"

namespace qx::asset_build {

/// The largest texture that every graphics driver takes.
inline constexpr int page_side = 4096;

struct Spot {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Packing {
    std::vector<Image> pages{};  ///< each with a block of white in its top left corner
    std::vector<Spot> spots{};   ///< of each image
};

/// The centre of each page's white block, along both axes.
inline constexpr int white_centre = 2;

/// Puts the images on as few pages as it can while keeping their order: none is on an earlier page than one before it.
Packing pack(const std::vector<const Image*>& images);

}  // namespace qx::asset_build
