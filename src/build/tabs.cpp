/*
 * Lays out the tabs of the build menu from a table of constant rows, one button to a row. A row
 * says on which page and in which slot its tab stands and what it leads to: those on the top row
 * name a `menu`, those on the pages below name a `category`. One more tab stands outside the
 * table, because it works out its own place when it is created and draws its own face.
 */
#include "build/menus.h"
#include "build/topics.h"
#include "gui/tab_button.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

using namespace build_page;

/// A second, lower way to the barricades, which stands beside Back.
class SpareTab : public TabButton {
public:
    using TabButton::TabButton;

    void on_create() override {
        // The box of the tab in slot 6 is what the new tab has to stay clear of. With a height of
        // 58 its centre goes 29 below the top of that box, which brings the upper edges level.
        // Drawing and `anchor` both use the result, so it has to be there before either.
        const Box back[] = {Button(button_style::tab).rectangle(tab_slot(6))};
        // Level with the other tabs at the top, however high the screen is.
        anchor_ = clear_of(back, {1311, back[0].top + tab_.style.size.y / 2}, {-1, 0});
    }

    Vec2 anchor() const override { return anchor_; }

private:
    void draw(Canvas& canvas) const override {
        // Squeezes the height only: 58 over the height of an ordinary tab.
        const Vec2 flattened{1, tab_.style.size.y / button_style::tab.size.y};
        canvas.sprite(tab_.style.face, anchor_, {.frame = static_cast<double>(button.look()), .scale = flattened});
        draw_labels(canvas, anchor_, tab_.labels);
    }

    Vec2 anchor_;
};

// Several lines on one tab are set apart by their offsets: -25, -5 and 15 stack three of them 20
// apart.
constexpr Label line(std::string_view text, Vec2 offset = {}) {
    return {text, offset, text_style::heading(0.3, 0.4)};
}

// clang-format off
constexpr Tab tabs[] = {
    {.kind = kind::wallsandbarricadescategory, .page = top_row, .slot = 1, .menu = walls_and_barricades.menucategory,
     .labels = {line("Walls", {0, -20}), line("Barricades")}, .sign = Sign::wall},
    {.kind = kind::premadebuildingscategory, .page = top_row, .slot = 2, .roduza_slot = 3, .menu = objects.menucategory,
     .labels = {line("Building Objects")}, .sign = Sign::generator},
    {.kind = kind::floortilecategory, .page = top_row.only_in(Modes::free_play), .slot = 3, .menu = floors.menucategory,
     .orders = Orders::freed, .labels = {line("Floor Tiles")}, .sign = Sign::floor},
    {.kind = kind::lightscategory, .page = top_row, .slot = 4, .roduza_slot = 2, .menu = lights.menucategory,
     .opens_after = 5, .orders = Orders::freed, .labels = {line("Light Source")}, .sign = Sign::bulb},

    {.kind = kind::barricadescategory, .page = walls_and_barricades, .slot = 1, .category = barricades.category,
     .orders = Orders::freed, .labels = {line("Barricades")}, .sign = Sign::barricade},
    {.kind = kind::wallswindowsgates, .page = walls_and_barricades, .slot = 2, .category = walls.category,
     .orders = Orders::freed, .labels = {line("Walls", {0, -25}), line("Windows", {0, -5}), line("Doors", {0, 15})},
     .sign = Sign::wall},
    {.kind = kind::gatescategory, .page = walls_and_barricades, .slot = 3, .category = gates.category,
     .orders = Orders::freed, .labels = {line("Gates")}, .sign = Sign::gate},
    {.kind = kind::buildingtilescategory, .page = floors, .slot = 1, .category = tiles.category,
     .orders = Orders::freed, .labels = {line("Floor Tiles", {5, 0})}, .sign = Sign::floor},
};

// It names no slot, since `SpareTab` finds its own place, and leads to the same category as the
// Barricades tab in the table.
constexpr Tab spare{
    .kind = kind::nothingyetwalls, .page = walls_and_barricades, .category = barricades.category,
    .orders = Orders::freed, .style = {.size = {173, 58}, .face = spr_menubutton, .hover_delay = 2},
    .labels = {Label{"Barricades", {-36, -5}, text_style::plain()}}};
// clang-format on

}  // namespace

void add_build_tabs(Catalog& catalog) {
    for (const Tab& tab : tabs) catalog.add<TabButton>(tab);
    catalog.add<SpareTab>(spare);
}

}  // namespace qx
