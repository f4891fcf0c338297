#pragma once

#include <string>
#include <vector>

#include "asset_build/files.h"
#include "runtime/assets.h"

namespace qx::asset_build {

/// A line of fonts.txt.
struct FontSource {
    std::string name{};
    double em = 0;
    double stretch = 1;
    fs::path face{};
    std::vector<fs::path> licences{};
};

/// In the order of their names.
std::vector<FontSource> read_fonts(const fs::path& list);

/// The font with all but its index and name filled in.
Font measure(const FontSource& source);

void write_fonts(const std::vector<FontSource>& fonts, const fs::path& folder);

}  // namespace qx::asset_build
