#pragma once

#include <cstdint>
#include <vector>

#include "asset_build/files.h"

namespace qx::asset_build {

/// With straight alpha.
struct Texel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Texel&) const = default;
};

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Texel fill = {});

    static Image load(const fs::path& png);
    void save(const fs::path& png) const;

    int width() const { return width_; }
    int height() const { return height_; }
    int area() const { return width_ * height_; }
    Texel& at(int x, int y) { return texels_[y * width_ + x]; }
    const Texel& at(int x, int y) const { return texels_[y * width_ + x]; }

    Image part(const Area& area) const;
    Image shrunk(int width, int height) const;
    void paste(const Image& other, int left, int top);

    /// The least area that holds every texel that shows; empty if none does.
    Area painted_area() const;

    /// Gives clear texels the colour of their painted neighbours, so that linear sampling makes no dark fringe.
    void bleed();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Texel> texels_;
};

}  // namespace qx::asset_build
