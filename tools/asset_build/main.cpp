/*
 * Runs one of three build steps from the command line, and answers failure with exit code 1 and a
 * message on stderr. run reads the sprites, sounds and fonts before it chooses the step, so a
 * faulty font list stops even the sheets. Wrong usage comes back as false, while faults in assets
 * arrive as exceptions that main prints.
 */
#include <cstdio>

#include "asset_build/atlas.h"
#include "asset_build/code.h"
#include "asset_build/sheets.h"

namespace {

using namespace qx::asset_build;

constexpr const char* usage = R"(usage: build_assets code SOURCES OUTPUT            the headers that name the assets
       build_assets render SOURCES OUTPUT CACHE    the atlas, the sounds and the fonts
       build_assets sheets SOURCES OUTPUT CACHE    labelled contact sheets of the sprites
)";

/// False if the arguments are none of the usages.
bool run(const std::vector<std::string>& arguments) {
    // The size is tested first so that arguments[0] exists. Any word but `code` is taken to need
    // four arguments; an unknown one is turned down only at the end.
    if (arguments.size() < 3 || arguments.size() != (arguments[0] == "code" ? 3 : 4)) return false;
    const std::string& step = arguments[0];
    const fs::path sources = arguments[1];
    const fs::path output = arguments[2];
    const auto sprites = read_sprites(sources / "sprites");
    const auto sounds = read_sounds(sources / "sounds");
    const auto fonts = read_fonts(sources / "fonts/fonts.txt");

    if (step == "code") {
        write_code(sprites, output);
        write_code(sounds, output);
        write_code(fonts, output);
    } else if (step == "render") {
        const Cache cache(arguments[3]);
        write_atlas(sprites, cache, output / "atlas");
        write_sounds(sounds, cache, output / "sounds");
        write_fonts(fonts, output / "fonts");
    } else if (step == "sheets") {
        write_sheets(sprites, Cache(arguments[3]), output);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int count, char** words) {
    try {
        if (run({words + 1, words + count})) return 0;
        std::fputs(usage, stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 1;
}
