/*
 * Draws contact sheets: each sprite's strip of frames is scaled, labelled and set in rows on an
 * SVG sheet, which rsvg-convert turns into a PNG. write_sheets empties the folder and has the
 * strips rendered. lay_out_sheets then copies them to a drafts folder and fills the sheets of each
 * group, and render_sheets converts those one by one before the drafts are deleted.
 */
#include "asset_build/sheets.h"

#include <fmt/core.h>

#include <map>

#include "asset_build/jobs.h"

namespace qx::asset_build {
namespace {

constexpr Vec2 sheet_size{1800, 1200};
constexpr double margin = 12;
constexpr double strip_height = 96;
constexpr double label_height = 18;
constexpr double letter_width = 6.5;

/// Lays strips out as words are on a page, in SVG.
class Sheet {
public:
    /// False if the sheet is full.
    bool add(const SpriteSource& sprite, const fs::path& strip) {
        const Vec2 whole{sprite.size.x * sprite.frames, sprite.size.y};
        // The smaller factor wins, so a strip keeps its proportions within both limits. Four
        // frames of 64 by 64 make 256 by 64; 96 / 64 = 1.5 is less than 1776 / 256, so they are
        // drawn at 384 by 96.
        const Vec2 size = whole * std::min(strip_height / whole.y, (sheet_size.x - 2 * margin) / whole.x);
        const std::string label = fmt::format("{} {}x{}", sprite.name, sprite.size.x, sprite.size.y);
        // The label's width is estimated from its length. A label longer than its strip widens the
        // slot, to keep it off the next one.
        const double width = std::max(size.x, label.size() * letter_width);

        constexpr double row_height = label_height + strip_height + margin;
        if (pen_.x > margin && pen_.x + width > sheet_size.x) pen_ = {margin, pen_.y + row_height};
        // A row takes 126, so the ninth ends at 12 + 9 * 126 = 1146 and a tenth does not fit in
        // 1200.
        if (pen_.y + row_height > sheet_size.y) return false;

        const std::string place =
            fmt::format(R"(x="{}" y="{}" width="{}" height="{}")", pen_.x, pen_.y + label_height, size.x, size.y);
        body_ += fmt::format(R"(<text x="{0}" y="{1}">{2}</text><rect {3} fill="#6b7280"/><image {3} href="{4}"/>)",
                             pen_.x, pen_.y + label_height - 5, label, place, strip.string());
        pen_.x += width + margin;
        bottom_ = pen_.y + row_height;
        return true;
    }

    std::string svg() const {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" fill="white" )"
                           R"(font-family="Roboto Condensed" font-size="14">)"
                           R"(<rect width="100%" height="100%" fill="#1e2433"/>{}</svg>)",
                           sheet_size.x, bottom_, body_);
    }

private:
    Vec2 pen_{margin, margin};
    double bottom_ = 0;
    std::string body_;
};

using SheetsByGroup = std::map<std::string, std::vector<Sheet>>;

/// An SVG may show only the pictures that lie beside it, so the strips are copied to the drafts.
SheetsByGroup lay_out_sheets(const std::vector<SpriteSource>& sprites, const std::vector<fs::path>& strips,
                             const fs::path& drafts) {
    SheetsByGroup groups;
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        const SpriteSource& sprite = sprites[index];
        const fs::path strip = sprite.name + ".png";
        fs::copy_file(strips[index], drafts / strip);
        std::vector<Sheet>& sheets = groups[sprite.group];
        // A fresh sheet has room for a first row, so the second `add` cannot fail and its result
        // is dropped.
        if (sheets.empty() || !sheets.back().add(sprite, strip)) sheets.emplace_back().add(sprite, strip);
    }
    return groups;
}

/// Each as GROUP-1.png and so on.
void render_sheets(const SheetsByGroup& groups, const fs::path& drafts, const fs::path& folder) {
    // All sheets share this one draft, so each must be rendered before the next is written.
    const fs::path draft = drafts / "sheet.svg";
    for (const auto& [group, sheets] : groups) {
        int number = 0;
        for (const Sheet& sheet : sheets) {
            write_file(draft, sheet.svg());
            run_program({"rsvg-convert", "--output", folder / fmt::format("{}-{}.png", group, ++number), draft}, draft);
        }
    }
}

}  // namespace

void write_sheets(const std::vector<SpriteSource>& sprites, const Cache& cache, const fs::path& folder) {
    // copy_file refuses to overwrite, so the drafts of an earlier run must be gone. Everything
    // else in the folder goes too.
    fs::remove_all(folder);
    const fs::path drafts = folder / "drafts";
    fs::create_directories(drafts);
    render_sheets(lay_out_sheets(sprites, render_strips(sprites, cache), drafts), drafts, folder);
    fs::remove_all(drafts);
}

}  // namespace qx::asset_build
