#pragma once

#include <vector>

#include "platform/atlas_index.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/batch.h"
#include "runtime/drawing/draw_styles.h"

namespace qx::sdl {

/// Throws std::runtime_error, saying where they were looked for, if the assets are missing.
AtlasIndex read_atlas_index(const AssetFolder& assets);

/// Draws sprites at the level that suits their size on screen.
///
/// The pages of a set, such as the world's, are loaded together when one of them is first needed. That is as a room
/// opens, while the clock stands, and so never in the middle of play.
class Atlas {
public:
    Atlas(SDL_Renderer* renderer, const AssetFolder& assets, const AtlasIndex& index);

    void draw(Batch& batch, const Sprite& sprite, int frame, const Transform& plane, SDL_Color colour);
    void draw(Batch& batch, const Mesh& mesh, const Transform& plane);

    /// The sprite's first frame on its own, for the cursor and the icon.
    Surface cut_out(const Sprite& sprite, double scale) const;

private:
    const Page& page(int number);
    void load_set_of(int number);
    void upload(int number, SDL_Surface& image);
    Surface load(int page) const;

    SDL_Renderer* renderer_;
    const AssetFolder& assets_;
    const AtlasIndex& index_;
    std::vector<Page> pages_;
};

}  // namespace qx::sdl
