#pragma once

#include "asset_build/font_source.h"
#include "asset_build/sound_source.h"
#include "asset_build/sprite_source.h"

// Each writes the header and the source file by which the code names one kind of asset: sprites.h and sprites.cpp, and
// so on. A file whose text is as before is not touched.
namespace qx::asset_build {

void write_code(const std::vector<SpriteSource>& sprites, const fs::path& folder);
void write_code(const std::vector<SoundSource>& sounds, const fs::path& folder);
void write_code(const std::vector<FontSource>& fonts, const fs::path& folder);

}  // namespace qx::asset_build
