/*
 * Decodes UTF-8 and measures it with a font's table of advances. The takers shorten the caller's
 * view from the front, so a loop runs until the view is empty. Measuring is built on them, and
 * wrapping on measuring.
 */
#include "runtime/drawing/text_layout.h"

#include <bit>

namespace qx {

char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: none for ASCII, two to four for a longer
    // sequence. A single one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read as the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
        character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3Fu);
        text.remove_prefix(1);
    }
    return character;
}

std::string_view take_line(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack a line feed, so the count is capped at what is left.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

double advance(char32_t character, const Font& font) {
    constexpr auto first = static_cast<char32_t>(Font::first_glyph);
    if (character < first) return 0;
    // Letters beyond the table take the room of an average one.
    return font.advances[(character - first < font.advances.size() ? character : U'n') - first];
}

Vec2 text_size(std::string_view text, const Font& font) {
    Vec2 size;
    while (!text.empty()) {
        double width = 0;
        for (std::string_view line = take_line(text); !line.empty();) width += advance(take_character(line), font);
        size = {std::max(size.x, width), size.y + font.line_height};
    }
    return size;
}

Vec2 aligned_corner(Vec2 size, Align align, VAlign valign) {
    return {align == Align::left ? 0 : (align == Align::centre ? -size.x / 2 : -size.x),
            valign == VAlign::top ? 0 : (valign == VAlign::middle ? -size.y / 2 : -size.y)};
}

std::string wrap_text(std::string_view text, const Font& font, double width) {
    std::string wrapped(text);
    std::size_t line_start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == ' ') {
            const std::size_t word_end = std::min(text.find_first_of(" \n", at + 1), text.size());
            // Measures up to the end of the next word. With every character 10 wide and a width of
            // 50, "aa bb cc" keeps its first space (50) and breaks at the second (80). A single
            // word that is too wide stays whole.
            if (text_size(text.substr(line_start, word_end - line_start), font).x > width) wrapped[at] = '\n';
        }
        if (wrapped[at] == '\n') line_start = at + 1;
    }
    return wrapped;
}

}  // namespace qx
