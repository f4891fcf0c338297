#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"

// Where the asset build has put each sprite. Beside the executable it leaves `assets/atlas/index.txt` with its pages,
// `assets/sounds/<name>.ogg` (music too), `assets/fonts/<name>.otf` and `assets/rooms/<name>.json`.
namespace qx {

/// One texture: an RGBA PNG with straight alpha, made to be sampled linearly.
struct AtlasPage {
    std::string file{};  ///< in the index's folder: the name of its set, a hyphen and a number
    Vec2 size{};
    Vec2 white{};  ///< a point, in texels, that samples as solid white

    std::string_view set() const { return std::string_view(file).substr(0, file.rfind('-')); }
};

/// One frame of a sprite at one level. A frame with nothing on it has empty boxes.
struct AtlasFrame {
    int page = 0;
    Box texels{};
    Box logical{};  ///< what `texels` covers, measured from the origin; the whole frame for a sprite that tiles
};

class AtlasIndex {
public:
    /// Throws std::runtime_error if the text is no index. It has a record a line:
    ///
    ///     page FILE WIDTH HEIGHT WHITE_X WHITE_Y
    ///     sprite NAME FRAMES LEVELS DENSITY                 in the order of `Sprite::index`
    ///     frame PAGE LEFT TOP RIGHT BOTTOM LEFT TOP RIGHT BOTTOM     texels, then logical; level by level
    explicit AtlasIndex(std::string_view text);

    const std::vector<AtlasPage>& pages() const { return pages_; }

    /// Level 0 is the finest and each is half the one before. This is the one to draw with when a logical pixel of
    /// the sprite covers `magnification` pixels of the screen.
    int level_for(int sprite, double magnification) const {
        const Entry& entry = sprites_[sprite];
        int level = 0;
        for (double next = entry.density / 2; level + 1 < entry.levels && next >= magnification * softest; next /= 2) {
            ++level;
        }
        return level;
    }

    const AtlasFrame& frame(int sprite, int frame, int level) const {
        const Entry& entry = sprites_[sprite];
        return frames_[entry.first + level * entry.frames + frame];
    }

private:
    /// The fewest texels to a screen pixel. Allowing a little blur keeps the next finer level from shimmering.
    static constexpr double softest = 0.9;

    struct Entry {
        int first = 0;
        int frames = 0;
        int levels = 0;
        double density = 0;  ///< texels per logical pixel at level 0
    };

    std::vector<AtlasPage> pages_;
    std::vector<Entry> sprites_;
    std::vector<AtlasFrame> frames_;
};

}  // namespace qx
