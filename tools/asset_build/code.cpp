/*
 * Generates the C++ by which the game refers to its sprites, sounds and fonts. One template does
 * the work for the three: it turns each source into a constant, using the `fields` overload for
 * its type, and pours the results into two text forms. An asset's index is its position in the
 * given list, so the order of that list reaches the generated code.
 */
#include "asset_build/code.h"

#include <fmt/core.h>

namespace qx::asset_build {
namespace {

// Doubled braces come out as single ones; single braces mark the places to fill.
constexpr std::string_view header_form = R"(// Written by the asset build.
#pragma once

#include <span>

#include "runtime/assets.h"

namespace qx {{

{constants}
/// In the order of their indices.
std::span<const {type}Id> all_{noun}s();
/// None if there is no such {noun}.
{type}Id find_{noun}(std::string_view name);

}}  // namespace qx
)";

// The generated lookup is a binary search, so it finds names only if the sources come sorted by
// name, in the plain order of string comparison.
constexpr std::string_view source_form = R"(// Written by the asset build.
#include "model/{noun}s.h"

namespace qx {{

std::span<const {type}Id> all_{noun}s() {{
    static constexpr std::array<{type}Id, {count}> all{{
{names}    }};
    return all;
}}

{type}Id find_{noun}(std::string_view name) {{
    const auto all = all_{noun}s();
    const auto found = std::ranges::lower_bound(all, name, {{}}, []({type}Id each) {{ return each->name; }});
    return found != all.end() && (*found)->name == name ? *found : {type}Id{{}};
}}

}}  // namespace qx
)";

std::string code(Vec2 point) {
    // The outer two pairs print one brace each, so (3, 4) becomes {3, 4}.
    return fmt::format("{{{}, {}}}", point.x, point.y);
}

std::string code(const Shape& shape) {
    // A circle is written with size.x alone; its offset does not reach the generated code.
    if (shape.form == Shape::Form::circle) return fmt::format("Shape::circle({})", shape.size.x);
    return fmt::format("Shape::{}({}, {})", shape.form == Shape::Form::upright ? "upright" : "turning",
                       code(shape.size), code(shape.offset));
}

// The fields that follow the index and the name.

std::string fields(const SpriteSource& sprite) {
    return fmt::format("{}, {}, {}, {}, {}, {}", code(sprite.size), code(sprite.origin), sprite.frames, sprite.speed,
                       code(sprite.shape), sprite.tiles);
}

std::string fields(const SoundSource& sound) {
    return fmt::format("{:.6g}, {}", sound.seconds, sound.music);
}

std::string fields(const FontSource& source) {
    const Font font = measure(source);
    std::string advances;
    // The comma after the last number stays, which a braced list allows.
    for (const float advance : font.advances) advances += fmt::format("{:.3f}F, ", advance);
    return fmt::format("{}, {}, {:.3f}, {:.3f}, {{{}}}", font.em, font.stretch, font.ascent, font.line_height,
                       advances);
}

template <class Source>
void write_pair(const std::vector<Source>& sources, const std::string& type, const std::string& noun,
                const fs::path& folder) {
    std::string constants;
    std::string names;
    int count = 0;
    for (const Source& source : sources) {
        // The postfix count++ numbers the constants from 0 and leaves `count` as the array's size,
        // so the forms can be filled only after the loop.
        constants +=
            fmt::format("inline constexpr {0} {1}{{{2}, \"{1}\", {3}}};\n", type, source.name, count++, fields(source));
        names += fmt::format("        {},\n", source.name);
    }
    const auto fill = [&](std::string_view form) {
        // The form is a parameter here, so its check has to wait until run time. Both forms get
        // the same arguments, and each ignores those it does not name. Braces inside the inserted
        // text are not read again.
        return fmt::format(fmt::runtime(form), fmt::arg("type", type), fmt::arg("noun", noun), fmt::arg("count", count),
                           fmt::arg("constants", constants), fmt::arg("names", names));
    };
    write_file(folder / (noun + "s.h"), fill(header_form));
    write_file(folder / (noun + "s.cpp"), fill(source_form));
}

}  // namespace

void write_code(const std::vector<SpriteSource>& sprites, const fs::path& folder) {
    write_pair(sprites, "Sprite", "sprite", folder);
}

void write_code(const std::vector<SoundSource>& sounds, const fs::path& folder) {
    write_pair(sounds, "Sound", "sound", folder);
}

void write_code(const std::vector<FontSource>& fonts, const fs::path& folder) {
    write_pair(fonts, "Font", "font", folder);
}

}  // namespace qx::asset_build
