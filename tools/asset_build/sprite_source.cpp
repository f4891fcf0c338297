/*
 * Reads sprites from SVG files and renders their strips of frames through the cache. read_sprite
 * loads the root element's attributes into a map, takes those it knows or their defaults, and
 * rejects any data- attribute left over. The order of the takes matters: the frame count sets the
 * size, the size sets the default origin, and both set the default shape. render_strips then draws
 * each sprite at its size times its density, on several threads at once.
 */
#include "asset_build/sprite_source.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <map>
#include <memory>
#include <sstream>

#include "asset_build/jobs.h"

namespace qx::asset_build {
namespace {

constexpr std::string_view recipe = "strip 1\n";

/// None if the text holds anything else.
std::vector<double> numbers_in(const std::string& text) {
    std::istringstream stream(text);
    std::vector<double> numbers;
    for (double number = 0; stream >> number;) numbers.push_back(number);
    // The loop stops at the end of the text or at the first thing that is no number, and only the
    // former sets eof. `3 4` gives two numbers, `3 4px` none.
    return stream.eof() ? numbers : std::vector<double>{};
}

/// The attributes of a sprite's root element. Each is taken once, so that a misspelt one is left over.
class Attributes {
public:
    explicit Attributes(const fs::path& file) : file_(file) {
        const std::string text = read_file(file);
        const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(
            xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
            xmlFreeDoc);
        if (!document) {
            const xmlError* error = xmlGetLastError();
            throw AssetError(file, error ? fmt::format("line {}: {}", error->line, error->message) : "is empty");
        }
        for (const xmlAttr* each = xmlDocGetRootElement(document.get())->properties; each; each = each->next) {
            values_[as_text(each->name)] = each->children ? as_text(each->children->content) : "";
        }
    }

    std::string take(const std::string& name, const std::string& otherwise) {
        // extract removes the entry, so a second take of the same name gets the default.
        const auto node = values_.extract(name);
        return node ? node.mapped() : otherwise;
    }

    double take_number(const std::string& name, const std::string& otherwise) {
        return take_numbers(name, otherwise, 1, "a number")[0];
    }

    // An empty default makes the attribute compulsory, since empty text yields no number. `100%`
    // and `10px` are refused too.
    double take_positive(const std::string& name, const std::string& otherwise) {
        constexpr std::string_view wanted = "a plain number above 0";
        const double number = take_numbers(name, otherwise, 1, wanted)[0];
        require(number > 0, name, wanted);
        return number;
    }

    Vec2 take_point(const std::string& name, Vec2 otherwise) {
        // The default goes through text like a given value; fmt prints a double so that it reads
        // back unchanged.
        const auto numbers = take_numbers(name, fmt::format("{} {}", otherwise.x, otherwise.y), 2, "'X Y'");
        return {numbers[0], numbers[1]};
    }

    bool take_flag(const std::string& name) {
        const std::string flag = take(name, "no");
        require(flag == "yes" || flag == "no", name, "'yes' or 'no'");
        return flag == "yes";
    }

    void require(bool sound, const std::string& name, std::string_view wanted) const {
        if (!sound) throw AssetError(file_, fmt::format("{} must be {}", name, wanted));
    }

    void reject_the_rest() const {
        for (const auto& [name, value] : values_) {
            // Other leftovers, such as `viewBox`, are ordinary SVG and pass.
            if (name.starts_with("data-")) throw AssetError(file_, "unknown attribute " + name);
        }
    }

private:
    std::vector<double> take_numbers(const std::string& name, const std::string& otherwise, std::size_t count,
                                     std::string_view wanted) {
        auto numbers = numbers_in(take(name, otherwise));
        require(numbers.size() == count, name, wanted);
        return numbers;
    }

    static std::string as_text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

    fs::path file_;
    std::map<std::string, std::string> values_;
};

int take_frame_count(Attributes& root) {
    const double frames = root.take_positive("data-frames", "1");
    // The range is tested before the cast to int; together with take_positive it leaves 1 to 999.
    root.require(frames == std::floor(frames) && frames < 1000, "data-frames", "a whole number below 1000");
    return static_cast<int>(frames);
}

Shape take_shape(Attributes& root, const SpriteSource& sprite) {
    const std::string text = root.take("data-shape", "");
    // The second value is the sprite's middle as seen from its origin: a size of 32 by 32 with the
    // origin at 16, 28 gives 0, -12. Size and origin must therefore be set before this call.
    if (text.empty()) return Shape::turning(sprite.size, sprite.size / 2 - sprite.origin);

    const std::string form = text.substr(0, text.find(' '));
    auto numbers = numbers_in(text.substr(form.size()));
    if (form == "circle" && numbers.size() == 1) return Shape::circle(numbers[0]);
    // A circle with the wrong count of numbers also falls through to here and fails.
    root.require((form == "upright" || form == "turning") && (numbers.size() == 2 || numbers.size() == 4), "data-shape",
                 "'upright W H [X Y]', 'turning W H [X Y]' or 'circle D'");
    // Without X and Y, the two missing numbers become 0.
    numbers.resize(4);
    return (form == "upright" ? Shape::upright : Shape::turning)({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
}

/// The files that `href` attributes name. Fragments and inline data name none.
std::vector<std::string> linked_files(std::string_view text) {
    constexpr std::string_view attribute = "href=";
    std::vector<std::string> names;
    for (std::size_t at = 0; (at = text.find(attribute, at)) != text.npos;) {
        // The extra 1 skips the opening quote, and the min keeps `at` within the text if that ends
        // at the `=`. From `href="_parts.svg#wheel"` comes `_parts.svg`, and from `href="#wheel"`
        // an empty name.
        at = std::min(at + attribute.size() + 1, text.size());
        const std::string_view name = text.substr(at, text.find_first_of("\"'#", at) - at);
        if (!name.empty() && !name.starts_with("data:")) names.emplace_back(name);
    }
    return names;
}

int texels(double logical, double density, int level) {
    constexpr double rounding_slack = 1e-6;
    // Each level halves the size: 10.5 at density 4 gives 42, then 21, 11 and 6 texels. The slack
    // keeps a product a hair above 42 from becoming 43, and the result is at least 1.
    return std::max(1, static_cast<int>(std::ceil(std::ldexp(logical * density, -level) - rounding_slack)));
}

fs::path render_strip(const SpriteSource& sprite, const Cache& cache) {
    const std::string ingredients = std::string(recipe) + text_with_references(sprite.file, linked_files);
    const auto render = [&](const fs::path& folder) {
        // A frame is rounded up to whole texels before it is multiplied, so that each one starts
        // on a texel: a width of 100 in 3 frames at density 4 gives 134 * 3 = 402.
        run_program({"rsvg-convert", "--width", std::to_string(sprite.texel_width() * sprite.frames), "--height",
                     std::to_string(sprite.texel_height()), "--output", folder / "strip.png", sprite.file},
                    sprite.file);
    };
    return cache.entry(sprite.name, ingredients, render) / "strip.png";
}

}  // namespace

int SpriteSource::texel_width(int level) const {
    return texels(size.x, density, level);
}

int SpriteSource::texel_height(int level) const {
    return texels(size.y, density, level);
}

SpriteSource read_sprite(const fs::path& file) {
    Attributes root(file);
    SpriteSource sprite{.file = file, .name = file.stem(), .group = file.parent_path().filename()};
    sprite.frames = take_frame_count(root);
    // `width` spans the whole strip, so the frame count must be known first.
    sprite.size = {root.take_positive("width", "") / sprite.frames, root.take_positive("height", "")};
    sprite.density = root.take_positive("data-density", "4");
    sprite.origin = root.take_point("data-origin", sprite.size / 2);
    sprite.shape = take_shape(root, sprite);
    sprite.speed = root.take_number("data-speed", "0");
    sprite.tiles = root.take_flag("data-tiles");
    // This must follow the last take, or attributes that are known would be rejected.
    root.reject_the_rest();
    return sprite;
}

std::vector<SpriteSource> read_sprites(const fs::path& folder) {
    std::vector<SpriteSource> sprites;
    for (const fs::path& file : find_sources(folder, ".svg")) sprites.push_back(read_sprite(file));
    return sprites;
}

std::vector<fs::path> render_strips(const std::vector<SpriteSource>& sprites, const Cache& cache) {
    // Strips keep the order of the sprites, whichever is done first, so one index serves for both.
    std::vector<fs::path> strips(sprites.size());
    in_parallel(sprites.size(), [&](std::size_t index) { strips[index] = render_strip(sprites[index], cache); });
    return strips;
}

}  // namespace qx::asset_build
