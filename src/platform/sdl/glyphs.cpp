/*
 * Renders glyphs on demand into one texture page and draws text as pictures cut from it. For each
 * visible character, draw asks find, which on a miss has render rasterise the glyph, trim it to
 * its ink and upload it to a slot from allot. Slots fill shelves from left to right and top to
 * bottom. When the page is full, the batch is flushed and the cache forgotten, so a glyph's
 * reference holds only until the next find.
 */
#include "platform/sdl/glyphs.h"

#include "runtime/drawing/text_layout.h"

namespace qx::sdl {
namespace {

constexpr int page_size = 2048;
constexpr int white_size = 4;
// White even where it is clear, so that linear filtering at a glyph's edge blends only the alpha
// and leaves no dark fringe.
constexpr Uint32 clear_white = 0x00FFFFFF;

/// The size to render at for text that shows `pixels` high. Sizes go in half octaves, so that zooming needs few, and
/// small text is rendered up to twice as large, which keeps it crisp between pixels.
int rendered_size(double pixels) {
    // For 20 pixels this wants 29, whose log2 of about 4.86 rounds up to 5, so 32 is rendered. The
    // clamp bounds the results to 8 and 362, twelve sizes in all.
    const double wanted = std::clamp(std::min(pixels * 1.45, pixels + 24), 8.0, 360.0);
    return static_cast<int>(std::lround(std::exp2(std::ceil(2 * std::log2(wanted)) / 2)));
}

Uint32 pixel_at(const SDL_Surface& surface, int x, int y) {
    // The pitch is in bytes, hence the division by the four bytes of a pixel.
    return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x];
}

/// The part of an ARGB surface that is not clear.
SDL_Rect ink_of(const SDL_Surface& surface) {
    // The bounds start inside out, so a surface with no ink gives a negative size, which
    // SDL_RectEmpty counts as empty. The high end is exclusive: ink in columns 3 to 7 gives 8 - 3
    // = 5.
    SDL_Point low{surface.w, surface.h};
    SDL_Point high{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (pixel_at(surface, x, y) >> 24 == 0) continue;
            low = {std::min(low.x, x), std::min(low.y, y)};
            high = {std::max(high.x, x + 1), std::max(high.y, y + 1)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Of a clear margin of two texels one is drawn, so that edges fade out and neighbours stay out.
constexpr int glyph_margin = 2;

/// The ink of a glyph's surface amid its clear margin.
std::vector<Uint32> with_margin(const SDL_Surface& surface, const SDL_Rect& ink) {
    const int width = ink.w + 2 * glyph_margin;
    std::vector<Uint32> pixels(static_cast<std::size_t>(width * (ink.h + 2 * glyph_margin)), clear_white);
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            pixels[(y + glyph_margin) * width + x + glyph_margin] |= pixel_at(surface, ink.x + x, ink.y + y);
        }
    }
    return pixels;
}

/// Where the pen stands on the glyph's surface, which grows to hold a glyph that reaches left of the pen or above the
/// ascent.
SDL_Point pen_on_surface(TTF_Font* face, char32_t character) {
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    // A glyph that starts 3 left of the pen puts the pen at x = 3; one that starts to its right
    // leaves it at 0.
    return {std::max(-left, 0), std::max(TTF_FontAscent(face), top)};
}

}  // namespace

Glyphs::Glyphs(SDL_Renderer* renderer, const AssetFolder& assets) : assets_(assets) {
    page_.texture.reset(
        require(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, page_size, page_size),
                "cannot make a texture"));
    SDL_SetTextureScaleMode(page_.texture.get(), SDL_ScaleModeLinear);
    page_.texel = Vec2{1, 1} / page_size;
    // The middle of the white square, far enough from its edges that filtering meets only white
    // texels.
    page_.white = page_.uv(white_size / 2.0, white_size / 2.0);
    const std::vector<Uint32> white(white_size * white_size, 0xFFFFFFFF);
    const SDL_Rect corner{0, 0, white_size, white_size};
    SDL_UpdateTexture(page_.texture.get(), &corner, white.data(), white_size * 4);
    start_page();
    if (TTF_Init() != 0) fail("cannot start the text renderer");
}

Glyphs::~Glyphs() {
    // The faces must close before the library quits, and the members would be destroyed only after
    // this body.
    faces_.clear();
    TTF_Quit();
}

void Glyphs::draw(Batch& batch, const Text& text, const Transform& pass) {
    const TextStyle& style = text.style;
    const Font& font = *style.font;
    const Transform plane = pass.placed(text.at, style.scale, style.angle);
    // Written as a negation so that a NaN is turned away as well as zero.
    if (!(plane.magnification() > 0)) return;
    const int size = rendered_size(font.em * plane.magnification());
    // The font's units per texel: an em of 40 shown at half size is 20 pixels high and rendered at
    // 32, so a texel spans 1.25 units.
    const Vec2 texel = Vec2{font.stretch, 1} * (font.em / size);
    const auto in_pixels = [texel](Vec2 texels) { return Vec2{texels.x * texel.x, texels.y * texel.y}; };
    const SDL_Color colour = tint(style.colour, style.alpha);
    const auto put = [&](char32_t character, Vec2 pen) {
        const Glyph& glyph = find(batch, font, size, character);
        const Vec2 corner = pen + in_pixels(glyph.corner);
        batch.picture(page_, glyph.texels, plane, Box::between(corner, corner + in_pixels(glyph.texels.size())),
                      colour);
    };

    std::string_view rest = text.characters;
    double baseline = aligned_corner(text_size(rest, font), style.align, style.valign).y + font.ascent;
    for (; !rest.empty(); baseline += font.line_height) {
        std::string_view line = take_line(rest);
        // Each line is aligned across by its own width, whereas the height of the whole text set
        // the first baseline.
        Vec2 pen{aligned_corner(text_size(line, font), style.align, style.valign).x, baseline};
        while (!line.empty()) {
            const char32_t character = take_character(line);
            if (character > U' ') put(character, pen);
            // The advance does not depend on the rendered size, so the layout holds still while
            // zooming.
            pen.x += advance(character, font);
        }
    }
}

const Glyphs::Glyph& Glyphs::find(Batch& batch, const Font& font, int size, char32_t character) {
    const std::tuple key{font.index, size, character};
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    // Render before touching the map, since a full page clears it midway and an entry made earlier
    // would be gone.
    const Glyph glyph = render(batch, face(font, size), character);
    return glyphs_[key] = glyph;
}

Glyphs::Glyph Glyphs::render(Batch& batch, TTF_Font* face, char32_t character) {
    const Surface surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    const SDL_Rect ink = surface ? ink_of(*surface) : SDL_Rect{};
    // A glyph without ink is cached as an empty one, so it is not rendered again for every draw.
    if (SDL_RectEmpty(&ink)) return {};

    const SDL_Rect slot = allot(batch, ink.w + 2 * glyph_margin, ink.h + 2 * glyph_margin);
    const std::vector<Uint32> pixels = with_margin(*surface, ink);
    SDL_UpdateTexture(page_.texture.get(), &slot, pixels.data(), slot.w * 4);

    const SDL_Point pen = pen_on_surface(face, character);
    // The box takes in one of the two margin texels on each side, so ink 10 wide has a slot of 14
    // and is drawn 12 wide. The corner moves out by the same one texel.
    return {{slot.x + 1.0, slot.y + 1.0, slot.x + slot.w - 1.0, slot.y + slot.h - 1.0},
            {ink.x - pen.x - 1.0, ink.y - pen.y - 1.0}};
}

TTF_Font* Glyphs::face(const Font& font, int size) {
    auto& face = faces_[font.index];
    if (!face) {
        const std::string name = "fonts/" + std::string(font.name) + ".otf";
        face.reset(require(TTF_OpenFontRW(assets_.open(name), 1, size), "cannot read " + name));
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    }
    // All sizes of a font share one face, so the size is set at every call and holds until the
    // next.
    TTF_SetFontSize(face.get(), size);
    return face.get();
}

SDL_Rect Glyphs::allot(Batch& batch, int width, int height) {
    if (free_.x + width > page_size) {
        free_ = {0, free_.y + shelf_height_};
        shelf_height_ = 0;
    }
    if (free_.y + height > page_size) {
        // Pictures still in the batch refer to the old glyphs and must be drawn before new ones
        // overwrite them.
        batch.flush();
        start_page();
    }
    const SDL_Rect slot{free_.x, free_.y, width, height};
    free_.x += width;
    shelf_height_ = std::max(shelf_height_, height);
    return slot;
}

void Glyphs::start_page() {
    glyphs_.clear();
    // The first shelf starts beside the white square and is at least as high, so no glyph ever
    // covers it.
    free_ = {white_size, 0};
    shelf_height_ = white_size;
}

}  // namespace qx::sdl
