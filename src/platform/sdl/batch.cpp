#include "platform/sdl/batch.h"

#include <utility>

namespace qx::sdl {

void Batch::blend(SDL_BlendMode mode) {
    flush();
    mode_ = mode;
}

void Batch::triangle(const std::array<SDL_Vertex, 3>& corners) {
    const int first = make_room();
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    indices_.insert(indices_.end(), {first, first + 1, first + 2});
}

void Batch::quad(const std::array<SDL_Vertex, 4>& corners) {
    const int first = make_room();
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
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
    if (vertices_.size() >= most_vertices) flush();
    return static_cast<int>(vertices_.size());
}

}  // namespace qx::sdl
