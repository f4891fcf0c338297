/*
 * Turns the font list into records sorted by name, works out a font's metrics at its em size, and
 * writes the faces with their licence texts. measure and write_fonts both take the records of
 * read_fonts, but each reads the face file for itself, so neither needs the other to have run.
 */
#include "asset_build/font_source.h"

#include <stb_truetype.h>

#include <sstream>

namespace qx::asset_build {

std::vector<FontSource> read_fonts(const fs::path& list) {
    std::vector<FontSource> fonts;
    std::istringstream lines(read_file(list));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream words(line);
        FontSource font;
        words >> font.name >> font.em >> font.stretch >> font.face;
        for (fs::path licence; words >> licence;) font.licences.push_back(licence);
        // A missing or malformed word makes the stream fail, so nothing after it is read and the
        // licences stay empty. This one test therefore covers the earlier columns too.
        if (font.licences.empty()) throw AssetError(list, "expected NAME EM STRETCH FACE LICENCE...: " + line);
        fonts.push_back(font);
    }
    std::ranges::sort(fonts, {}, &FontSource::name);
    return fonts;
}

Font measure(const FontSource& source) {
    const std::string bytes = read_file(source.face);
    // The font library keeps pointers into these bytes, so `bytes` must outlive `face`.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    stbtt_fontinfo face;
    if (bytes.empty() || stbtt_GetFontOffsetForIndex(data, 0) != 0 || !stbtt_InitFont(&face, data, 0)) {
        throw AssetError(source.face, "is no font");
    }
    const float scale = stbtt_ScaleForMappingEmToPixels(&face, static_cast<float>(source.em));

    int ascent = 0;
    int descent = 0;
    int line_gap = 0;
    stbtt_GetFontVMetrics(&face, &ascent, &descent, &line_gap);
    // Descent is negative below the baseline, so subtracting it adds: at a scale of 0.02, an
    // ascent of 800 and a descent of -200 give a line height of 20. The line gap is left out.
    Font font{.em = source.em,
              .stretch = source.stretch,
              .ascent = ascent * scale,
              .line_height = (ascent - descent) * scale};
    int glyph = Font::first_glyph;
    for (float& advance : font.advances) {
        int units = 0;
        stbtt_GetCodepointHMetrics(&face, glyph++, &units, nullptr);
        advance = units * scale * static_cast<float>(source.stretch);
    }
    return font;
}

void write_fonts(const std::vector<FontSource>& fonts, const fs::path& folder) {
    OutputFolder output(folder);
    for (const FontSource& font : fonts) {
        output.copy(font.name + ".otf", font.face);
        std::string terms;
        for (const fs::path& licence : font.licences) terms += read_file(licence) + "\n";
        output.write(font.name + "-licence.txt", terms);
    }
    output.remove_the_rest();
}

}  // namespace qx::asset_build
