/*
 * Holds RGBA pictures as rows of texels without padding, and loads, saves, crops, shrinks, joins
 * and measures them. A Texel is four bytes in the order that libpng and the resizer are told to
 * use, so both work directly on the vector. part and paste check no bounds, so callers must pass
 * areas that lie within the image.
 */
#include "asset_build/image.h"

#include <png.h>
#include <stb_image_resize.h>

#include <algorithm>

namespace qx::asset_build {
namespace {

/// The mean colour around a texel, weighted by alpha, and itself clear.
Texel colour_around(const Image& image, int x, int y) {
    // Nine texels add up to at most 9 * 255 * 255 = 585,225, which an int holds. With neighbours
    // of red 200 at alpha 255 and red 100 at alpha 85, the mean is 59,500 / 340 = 175.
    int red = 0;
    int green = 0;
    int blue = 0;
    int weight = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height() - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width() - 1); ++column) {
            const Texel& texel = image.at(column, row);
            red += texel.red * texel.alpha;
            green += texel.green * texel.alpha;
            blue += texel.blue * texel.alpha;
            weight += texel.alpha;
        }
    }
    const auto mean = [&](int sum) { return static_cast<std::uint8_t>(sum / weight); };
    // With no painted neighbour the weight is 0, and `mean`, which would divide by it, is not
    // called.
    return weight ? Texel{mean(red), mean(green), mean(blue), 0} : Texel{};
}

}  // namespace

Image::Image(int width, int height, Texel fill) : width_(width), height_(height), texels_(width * height, fill) {}

Image Image::load(const fs::path& png) {
    png_image file{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&file, png.c_str())) throw AssetError(png, file.message);
    file.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(file.width), static_cast<int>(file.height));
    if (!png_image_finish_read(&file, nullptr, image.texels_.data(), 0, nullptr)) throw AssetError(png, file.message);
    return image;
}

void Image::save(const fs::path& png) const {
    png_image file{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(width_),
                   .height = static_cast<png_uint_32>(height_),
                   .format = PNG_FORMAT_RGBA,
                   .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&file, png.c_str(), 0, texels_.data(), 0, nullptr))
        throw AssetError(png, file.message);
}

Image Image::part(const Area& area) const {
    Image result(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&at(area.x, area.y + y), area.width, &result.at(0, y));
    return result;
}

Image Image::shrunk(int width, int height) const {
    constexpr int channels = 4;
    constexpr int alpha_channel = 3;
    Image result(width, height);
    // Naming the alpha channel makes the filter weight colours by alpha, so that clear texels do
    // not tint the edges. The linear colour space averages the stored values as they are.
    stbir_resize_uint8_generic(reinterpret_cast<const unsigned char*>(texels_.data()), width_, height_, 0,
                               reinterpret_cast<unsigned char*>(result.texels_.data()), width, height, 0, channels,
                               alpha_channel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

void Image::paste(const Image& other, int left, int top) {
    for (int y = 0; y < other.height_; ++y) std::copy_n(&other.at(0, y), other.width_, &at(left, top + y));
}

Area Image::painted_area() const {
    int left = width_;
    int top = height_;
    // A right edge of -1 stands until a painted texel is found. Edges are inclusive, hence the + 1
    // below: columns 2 to 5 make a width of 4.
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (!at(x, y).alpha) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = y;
        }
    }
    return right < 0 ? Area{} : Area{left, top, right - left + 1, bottom - top + 1};
}

void Image::bleed() {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // The scan reads texels it has already filled, but these keep alpha 0 and so have no
            // weight. Colour therefore spreads by just one texel.
            if (!at(x, y).alpha) at(x, y) = colour_around(*this, x, y);
        }
    }
}

}  // namespace qx::asset_build
