/*
 * Packs images onto texture pages in the order given. pack fills one page at a time: arrange_first
 * searches for a long run of the remaining images that arrange can place, blank_page makes a page
 * just large enough, and the images are pasted in. arrange reserves room for a white block and
 * blank_page paints it, so the two must agree on its place.
 */
#include "asset_build/packing.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <span>

namespace qx::asset_build {
namespace {

constexpr int white_side = 2 * white_centre;

using Images = std::span<const Image* const>;

/// Where the images go on a page, or nothing if they do not all fit.
std::vector<stbrp_rect> arrange(Images images) {
    std::vector<stbrp_rect> rectangles;
    for (const Image* image : images) rectangles.push_back({.w = image->width(), .h = image->height()});

    stbrp_context context;
    // With as many nodes as the page is wide, the packer cannot run out of them.
    std::vector<stbrp_node> nodes(page_side);
    stbrp_init_target(&context, page_side, page_side, nodes.data(), page_side);
    stbrp_rect white{.w = white_side, .h = white_side};
    // Packed first into an empty page, the block lands at 0, 0, where blank_page paints it.
    stbrp_pack_rects(&context, &white, 1);
    if (!stbrp_pack_rects(&context, rectangles.data(), static_cast<int>(rectangles.size()))) rectangles.clear();
    return rectangles;
}

/// Arranges as many of the first images as fit on a page.
std::vector<stbrp_rect> arrange_first(Images images) {
    std::vector<stbrp_rect> best = arrange(images);
    // Halves the gap between a count that fits and one that does not. If 6 of 10 fit, it tries 5,
    // 7 and 6, then stops, as 6 + 1 is no longer below 7.
    for (std::size_t too_many = images.size(); best.size() + 1 < too_many;) {
        const std::size_t count = (best.size() + too_many) / 2;
        if (auto attempt = arrange(images.first(count)); !attempt.empty()) {
            best = std::move(attempt);
        } else {
            too_many = count;
        }
    }
    return best;
}

Image blank_page(const std::vector<stbrp_rect>& rectangles) {
    int width = white_side;
    int height = white_side;
    for (const stbrp_rect& rectangle : rectangles) {
        width = std::max(width, rectangle.x + rectangle.w);
        height = std::max(height, rectangle.y + rectangle.h);
    }
    Image page(width, height);
    page.paste(Image(white_side, white_side, {255, 255, 255, 255}), 0, 0);
    return page;
}

}  // namespace

Packing pack(const std::vector<const Image*>& images) {
    Packing packing;
    for (Images rest = images; !rest.empty();) {
        const auto rectangles = arrange_first(rest);
        // Empty means that not even the first image found room beside the white block.
        if (rectangles.empty()) throw std::logic_error("an image is larger than a page");
        Image page = blank_page(rectangles);
        for (std::size_t index = 0; index < rectangles.size(); ++index) {
            const stbrp_rect& place = rectangles[index];
            page.paste(*rest[index], place.x, place.y);
            // The page is appended after this loop, so the number of pages so far is its index.
            packing.spots.push_back({static_cast<int>(packing.pages.size()), place.x, place.y});
        }
        packing.pages.push_back(std::move(page));
        rest = rest.subspan(rectangles.size());
    }
    return packing;
}

}  // namespace qx::asset_build
