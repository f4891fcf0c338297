/*
 * Gathers triangles and passes them to SDL in as few calls as it can. Vertices and indices pile up
 * until the page or the blend mode changes, the buffer is full or the caller asks for a flush.
 * Each change flushes first, so that what was gathered is drawn in the state it was added under.
 * For the software renderer, large triangles are split on the way in. The page in use is a bare
 * pointer, so finish() has to come before it is freed.
 */
#include "platform/sdl/batch.h"

#include <numeric>
#include <utility>

namespace qx::sdl {
namespace {

/// SDL's software renderer overflows, and reads the wrong texels, in a large triangle on a large texture.
bool suits_software(const std::array<SDL_Vertex, 3>& corners) {
    // Legs of 400 and 400 give 160,000, which is split into four triangles of 40,000 each.
    constexpr float most = 100'000;   // twice the area
    constexpr float hopeless = 1e9F;  // it overflows in other ways too, and splitting it would take too long
    const SDL_FPoint a = corners[0].position;
    const SDL_FPoint b = corners[1].position;
    const SDL_FPoint c = corners[2].position;
    const float cross = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    // A size that is infinite or not a number also fails this test, so the splitting always comes
    // to an end.
    const bool worth_splitting = cross > most && cross < hopeless;
    return !worth_splitting;
}

SDL_Vertex halfway(const SDL_Vertex& a, const SDL_Vertex& b) {
    using std::midpoint;
    // Colour and texture coordinates are halved along with the position, so that the pieces
    // together look like the whole.
    return {{midpoint(a.position.x, b.position.x), midpoint(a.position.y, b.position.y)},
            {midpoint(a.color.r, b.color.r), midpoint(a.color.g, b.color.g), midpoint(a.color.b, b.color.b),
             midpoint(a.color.a, b.color.a)},
            {midpoint(a.tex_coord.x, b.tex_coord.x), midpoint(a.tex_coord.y, b.tex_coord.y)}};
}

}  // namespace

Batch::Batch(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    // If the renderer cannot be queried, it is treated as hardware and nothing is split.
    in_software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Batch::blend(SDL_BlendMode mode) {
    flush();
    mode_ = mode;
}

void Batch::triangle(const std::array<SDL_Vertex, 3>& corners) {
    if (in_software_ && !suits_software(corners)) {
        const auto& [a, b, c] = corners;
        const std::array<SDL_Vertex, 3> inner{halfway(a, b), halfway(b, c), halfway(c, a)};
        // Each corner keeps the midpoints of its own two sides: corner 0 takes those of a-b and
        // c-a. The triangle between the midpoints is left for last, and all four may be split
        // again.
        for (std::size_t corner = 0; corner < 3; ++corner) {
            triangle({corners[corner], inner[corner], inner[(corner + 2) % 3]});
        }
        return triangle(inner);
    }
    // Asked for before the vertices are added, because it may flush, and then numbering starts
    // again from 0.
    const int first = make_room();
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    indices_.insert(indices_.end(), {first, first + 1, first + 2});
}

void Batch::quad(const std::array<SDL_Vertex, 4>& corners) {
    // An upright one is left whole, since the software renderer copies it as a rectangle.
    if (in_software_ && corners[0].position.y != corners[1].position.y) {
        triangle({corners[0], corners[1], corners[2]});
        return triangle({corners[0], corners[2], corners[3]});
    }
    const int first = make_room();
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    // Two triangles share the diagonal from the first corner to the third: from 8 on, they are 8,
    // 9, 10 and 8, 10, 11.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Batch::picture(const Page& page, const Box& texels, const Transform& plane, const Box& area, SDL_Color colour) {
    use(page);
    quad({{{point(plane({area.left, area.top})), colour, page.uv(texels.left, texels.top)},
           {point(plane({area.right, area.top})), colour, page.uv(texels.right, texels.top)},
           {point(plane({area.right, area.bottom})), colour, page.uv(texels.right, texels.bottom)},
           {point(plane({area.left, area.bottom})), colour, page.uv(texels.left, texels.bottom)}}});
}

void Batch::flush() {
    if (indices_.empty()) return;
    SDL_Texture* texture = page_ ? page_->texture.get() : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode_);
    } else {
        // Without a texture, SDL takes the blend mode from the renderer instead.
        SDL_SetRenderDrawBlendMode(renderer_, mode_);
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

int Batch::finish() {
    flush();
    page_ = nullptr;
    return std::exchange(switches_, 0);
}

void Batch::switch_to(const Page& page) {
    flush();
    page_ = &page;
    ++switches_;
}

int Batch::make_room() {
    // SDL copies each batch at once, which is quickest while it is still in the processor's cache.
    constexpr std::size_t most_vertices = 8192;
    // Checked before adding, so the limit is a soft one: at 8,191 vertices a quad still goes in
    // and makes 8,195.
    if (vertices_.size() >= most_vertices) flush();
    return static_cast<int>(vertices_.size());
}

}  // namespace qx::sdl
