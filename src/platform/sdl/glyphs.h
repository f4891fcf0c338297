#pragma once

#include <SDL_ttf.h>

#include <map>
#include <tuple>

#include "platform/sdl/asset_folder.h"
#include "platform/sdl/batch.h"
#include "runtime/drawing/draw_list.h"

namespace qx::sdl {

/// Draws text from glyphs rendered near the size at which they show, so that it is sharp at any zoom.
class Glyphs {
public:
    Glyphs(SDL_Renderer* renderer, const AssetFolder& assets);
    ~Glyphs();
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    void draw(Batch& batch, const Text& text, const Transform& pass);

private:
    struct Glyph {
        Box texels{};
        Vec2 corner{};  ///< of `texels` from the pen on the baseline
    };

    const Glyph& find(Batch& batch, const Font& font, int size, char32_t character);
    Glyph render(Batch& batch, TTF_Font* face, char32_t character);
    TTF_Font* face(const Font& font, int size);
    SDL_Rect allot(Batch& batch, int width, int height);
    void start_page();

    const AssetFolder& assets_;
    Page page_;
    std::map<int, Owned<TTF_Font, TTF_CloseFont>> faces_;
    std::map<std::tuple<int, int, char32_t>, Glyph> glyphs_;  ///< by font, size and character
    SDL_Point free_{};                                        ///< where the current shelf goes on
    int shelf_height_ = 0;
};

}  // namespace qx::sdl
