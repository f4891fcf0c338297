#pragma once

#include <string>
#include <vector>

#include "asset_build/cache.h"

namespace qx::asset_build {

struct SoundSource {
    fs::path file{};
    std::string name{};
    double seconds = 0;  ///< by its score, so that it is known without rendering
    bool music = false;
};

/// All in and below the folder, in the order of their names, which is that of `Sound::index`.
std::vector<SoundSource> read_sounds(const fs::path& folder);

/// Fills `folder` with an Ogg Vorbis file for each.
void write_sounds(const std::vector<SoundSource>& sounds, const Cache& cache, const fs::path& folder);

}  // namespace qx::asset_build
