#pragma once

#include <array>
#include <vector>

#include "platform/sdl/support.h"
#include "runtime/drawing/colour.h"
#include "runtime/geometry.h"

namespace qx::sdl {

/// A texture that holds many pictures, and a white point with which plain shapes join their batch.
struct Page {
    Texture texture{};
    Vec2 texel{};  ///< the size of one, in texture coordinates
    SDL_FPoint white{};

    SDL_FPoint uv(double x, double y) const {
        return {static_cast<float>(x * texel.x), static_cast<float>(y * texel.y)};
    }
};

/// Takes a picture's own plane to the screen: any mix of moving, scaling and turning.
struct Transform {
    Vec2 origin{};
    Vec2 across{1, 0};
    Vec2 down{0, 1};

    Vec2 operator()(Vec2 point) const { return origin + across * point.x + down * point.y; }

    /// The plane of a picture that is scaled, turned and put at a point of this one.
    Transform placed(Vec2 at, Vec2 scale, double angle) const {
        const Vec2 axis = angle == 0 ? Vec2{1, 0} : heading(angle);
        return {(*this)(at), (across * axis.x + down * axis.y) * scale.x, (down * axis.x - across * axis.y) * scale.y};
    }

    /// Screen pixels to a unit. Where the axes differ, it is a mean that neither blurs nor shimmers much.
    double magnification() const { return std::sqrt(std::abs(across.x * down.y - across.y * down.x)); }
};

inline SDL_Color tint(Colour colour, double alpha) {
    return {colour.red(), colour.green(), colour.blue(),
            static_cast<Uint8>(std::lrint(std::clamp(alpha, 0.0, 1.0) * 255))};
}

inline SDL_FPoint point(Vec2 at) {
    return {static_cast<float>(at.x), static_cast<float>(at.y)};
}

/// Gathers triangles and hands them to SDL in one call for each run of one texture.
class Batch {
public:
    explicit Batch(SDL_Renderer* renderer);

    /// The page and the blend mode hold for what is added from now on.
    void use(const Page& page) {
        if (&page != page_) switch_to(page);
    }
    void blend(SDL_BlendMode mode);

    /// A corner of a plain shape, on whichever page is in use.
    SDL_Vertex plain(Vec2 at, SDL_Color colour) const {
        return {point(at), colour, page_ ? page_->white : SDL_FPoint{}};
    }

    void triangle(const std::array<SDL_Vertex, 3>& corners);
    /// The corners go round it.
    void quad(const std::array<SDL_Vertex, 4>& corners);
    /// Draws `texels` of the page over `area` of a plane.
    void picture(const Page& page, const Box& texels, const Transform& plane, const Box& area, SDL_Color colour);

    void flush();
    /// Flushes, and forgets the page, which may then be freed. Returns how often the page has changed since last time.
    int finish();

private:
    void switch_to(const Page& page);
    int make_room();

    SDL_Renderer* renderer_;
    bool in_software_ = false;
    const Page* page_ = nullptr;
    SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int switches_ = 0;
};

}  // namespace qx::sdl
