#include "asset_build/atlas.h"

#include <fmt/core.h>

#include <map>
#include <sstream>

#include "asset_build/cells.h"
#include "asset_build/jobs.h"
#include "asset_build/packing.h"

namespace qx::asset_build {
namespace {

constexpr std::string_view recipe = "pages 2\n";

/// Sprites that are on screen together, and so share pages.
struct PageSet {
    std::vector<const SpriteSource*> sprites;
    std::vector<fs::path> strips;
};

std::string page_set_of(const SpriteSource& sprite) {
    return sprite.group == "title" || sprite.group == "gui" ? sprite.group : "world";
}

/// By their names. Each keeps the sprites in their order.
std::map<std::string, PageSet> page_sets(const std::vector<SpriteSource>& sprites,
                                         const std::vector<fs::path>& strips) {
    std::map<std::string, PageSet> sets;
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        PageSet& set = sets[page_set_of(sprites[index])];
        set.sprites.push_back(&sprites[index]);
        set.strips.push_back(strips[index]);
    }
    return sets;
}

/// What the set's pages are made from: the recipe and the strips, each named by the cache after its own sources.
std::string ingredients_of(const PageSet& set) {
    std::string ingredients(recipe);
    for (const fs::path& strip : set.strips) ingredients += strip.parent_path().filename();
    return ingredients;
}

std::vector<std::vector<Cell>> cut_all(const PageSet& set) {
    constexpr int largest_frame = page_side - 8;  // leaves room for its border and the white block
    std::vector<std::vector<Cell>> cells(set.sprites.size());
    in_parallel(cells.size(), [&](std::size_t index) {
        const SpriteSource& sprite = *set.sprites[index];
        if (std::max(sprite.texel_width(), sprite.texel_height()) > largest_frame) {
            throw AssetError(sprite.file, "a frame is larger than a page; lower its data-density");
        }
        cells[index] = cut_cells(sprite, Image::load(set.strips[index]));
    });
    return cells;
}

/// Only small pictures can be on screen by the thousand, so those go first and share the first page: the far levels
/// of everything, and people, bullets and bars at any level. The frames of a sprite at one level stay together.
/// Tiles count as one level smaller: a far view holds many patches of ground, with small pictures between them.
std::vector<const Image*> in_packing_order(const PageSet& set, const std::vector<std::vector<Cell>>& cells) {
    std::multimap<int, const Image*> by_area;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const int frames = set.sprites[index]->frames;
        for (auto level = cells[index].begin(); level != cells[index].end(); level += frames) {
            int area = 0;
            std::for_each_n(level, frames, [&](const Cell& cell) { area = std::max(area, cell.image.area()); });
            if (set.sprites[index]->tiles) area /= 4;
            std::for_each_n(level, frames, [&](const Cell& cell) { by_area.emplace(area, &cell.image); });
        }
    }
    std::vector<const Image*> images;
    for (const auto& [area, image] : by_area) images.push_back(image);
    return images;
}

std::string frame_record(const Cell& cell, Spot spot) {
    return fmt::format("{} {} {} {} {} {:.7g} {:.7g} {:.7g} {:.7g}\n", spot.page, spot.x + cell.texels.left,
                       spot.y + cell.texels.top, spot.x + cell.texels.right, spot.y + cell.texels.bottom,
                       cell.logical.left, cell.logical.top, cell.logical.right, cell.logical.bottom);
}

/// The pages as 0.png and so on, and a line for each in pages.txt.
void save_pages(const std::vector<Image>& pages, const fs::path& folder) {
    in_parallel(pages.size(), [&](std::size_t page) { pages[page].save(folder / fmt::format("{}.png", page)); });
    std::string lines;
    for (const Image& page : pages)
        lines += fmt::format("{0} {1} {2} {2}\n", page.width(), page.height(), white_centre);
    write_file(folder / "pages.txt", lines);
}

/// A line for each cell in frames.txt, in the order of the sprites. `images` and `spots` are in the packing's order.
void save_frames(const std::vector<std::vector<Cell>>& cells, const std::vector<const Image*>& images,
                 const std::vector<Spot>& spots, const fs::path& folder) {
    std::map<const Image*, Spot> spot_of;
    for (std::size_t index = 0; index < images.size(); ++index) spot_of[images[index]] = spots[index];
    std::string lines;
    for (const auto& sprite_cells : cells) {
        for (const Cell& cell : sprite_cells) lines += frame_record(cell, spot_of.at(&cell.image));
    }
    write_file(folder / "frames.txt", lines);
}

void make_pages(const PageSet& set, const fs::path& folder) {
    const auto cells = cut_all(set);
    const auto images = in_packing_order(set, cells);
    const Packing packing = pack(images);
    save_pages(packing.pages, folder);
    save_frames(cells, images, packing.spots, folder);
}

/// Joins the page sets, each of which counts its pages from 0, into one atlas.
class AtlasWriter {
public:
    explicit AtlasWriter(const fs::path& folder) : output_(folder) {}

    void add(const std::string& name, const PageSet& set, const fs::path& made) {
        std::istringstream frames(read_file(made / "frames.txt"));
        for (const SpriteSource* sprite : set.sprites) add_sprite(*sprite, frames);

        std::istringstream pages(read_file(made / "pages.txt"));
        int number = 0;
        for (std::string line; std::getline(pages, line); ++number, ++page_count_) {
            const std::string file = fmt::format("{}-{}.png", name, number);
            output_.copy(file, made / fmt::format("{}.png", number));
            pages_ += fmt::format("page {} {}\n", file, line);
        }
    }

    void finish() {
        std::string index = pages_;
        for (const auto& [name, records] : sprites_) index += records;
        output_.write("index.txt", index);
        output_.remove_the_rest();
    }

private:
    void add_sprite(const SpriteSource& sprite, std::istream& frames) {
        const int levels = level_count(sprite);
        std::string& records = sprites_[sprite.name];
        records = fmt::format("sprite {} {} {} {}\n", sprite.name, sprite.frames, levels, sprite.density);
        for (int cell = 0; cell < levels * sprite.frames; ++cell) {
            int page = 0;
            std::string boxes;
            std::getline(frames >> page, boxes);
            records += fmt::format("frame {}{}\n", page_count_ + page, boxes);
        }
    }

    OutputFolder output_;
    int page_count_ = 0;
    std::string pages_;
    std::map<std::string, std::string> sprites_;
};

}  // namespace

void write_atlas(const std::vector<SpriteSource>& sprites, const Cache& cache, const fs::path& folder) {
    AtlasWriter atlas(folder);
    for (const auto& [name, set] : page_sets(sprites, render_strips(sprites, cache))) {
        const auto make = [&](const fs::path& made) { make_pages(set, made); };
        atlas.add(name, set, cache.entry("pages-" + name, ingredients_of(set), make));
    }
    atlas.finish();
}

}  // namespace qx::asset_build
