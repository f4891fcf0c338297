#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "runtime/geometry.h"
#include "runtime/shape.h"

// What the game knows of its assets. The build writes one constant for each; pixels and samples are the platform's.
namespace qx {

struct Sprite {
    int index = 0;
    std::string_view name{};
    Vec2 size{};  ///< of one frame, in logical pixels
    Vec2 origin{};
    int frames = 1;
    double speed = 0;  ///< sprite frames per game frame
    Shape shape{};
    bool tiles = false;  ///< it is laid edge to edge, and so can texture a mesh
};

struct Sound {
    int index = 0;
    std::string_view name{};
    double seconds = 0;
    bool music = false;
};

struct Font {
    static constexpr char first_glyph = ' ';

    int index = 0;
    std::string_view name{};
    double em = 0;       ///< the size at which the face is set for scale 1, in pixels
    double stretch = 1;  ///< widens its letters; the advances include it
    double ascent = 0;
    double line_height = 0;
    std::array<float, 95> advances{};  ///< of the printable ASCII characters
};

/// Names an asset, or none. It converts from the asset's constant, so rows read `.look = spr_cop`.
template <class Asset>
class AssetId {
public:
    constexpr AssetId() = default;
    constexpr AssetId(const Asset& asset) : asset_(&asset) {}
    AssetId(const Asset&&) = delete;

    constexpr explicit operator bool() const { return asset_ != nullptr; }
    constexpr const Asset* operator->() const { return asset_; }
    constexpr const Asset& operator*() const { return *asset_; }
    friend constexpr bool operator==(AssetId a, AssetId b) { return a.asset_ == b.asset_; }

private:
    const Asset* asset_ = nullptr;
};

using SpriteId = AssetId<Sprite>;
using SoundId = AssetId<Sound>;
using FontId = AssetId<Font>;

/// A sprite of which the code shows frames 0 to `Frames` - 1. Naming one that has fewer does not compile.
template <int Frames>
struct Sheet : SpriteId {
    constexpr Sheet() = default;
    consteval Sheet(const Sprite& sprite) : SpriteId(sprite) {
        if (sprite.frames < Frames) throw "the sprite lacks a frame that the code shows";
    }
};

}  // namespace qx
