#pragma once

#include <string>
#include <string_view>

#include "runtime/drawing/draw_styles.h"

// Text is measured from the font's own table, so that it takes the same room at every size and on every system.
namespace qx {

/// Takes the first character off UTF-8 text that is not empty. A malformed one reads as a question mark.
char32_t take_character(std::string_view& text);

/// Takes the first line, and its line feed, off the text.
std::string_view take_line(std::string_view& text);

double advance(char32_t character, const Font& font);

/// The size of the text at scale 1.
Vec2 text_size(std::string_view text, const Font& font);

/// Where the top-left corner of a block of that size lies from the point at which it is drawn.
Vec2 aligned_corner(Vec2 size, Align align, VAlign valign);

/// The text with line feeds in place of spaces, so that no line of several words is wider than `width` at scale 1.
std::string wrap_text(std::string_view text, const Font& font, double width);

}  // namespace qx
