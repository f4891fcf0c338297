/*
 * Supplies the buttons that move about inside the palette: one that returns to the row of tabs,
 * and two that step through the pages of an item list. They work through shared globals:
 * `menucategory` and `category` say what is open, `showmenucategory` whether a menu covers the
 * tabs, and `page` which part of a list is in view. Each button derives its own visibility from
 * these, so changing them is enough to make the others appear or vanish.
 */
#include <string>

#include "gui/item_button.h"
#include "gui/label.h"
#include "gui/sign.h"
#include "model/operations.h"
#include "palette/menus.h"
#include "palette/topics.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

/// Leads from any menu of either palette to its row of tabs. What is armed stays armed.
class BackButton : public PaletteButton {
public:
    // The page stays empty because shown() and reacts() below decide for themselves, across more
    // than one hud page.
    BackButton() : PaletteButton(button_style::tab.with_delay(10), {}) {}

    // Cleared together: this button's shown() tests `showmenucategory`, while the page turners
    // test the other two, so all of them vanish in one step.
    void on_timer(int /*slot*/) override { global().menucategory = global().showmenucategory = global().category = 0; }

    Vec2 anchor() const override { return tab_slot(global().showgui == hud_page::build ? 6 : 8); }
    bool shown() const override { return global().showgui != hud_page::closed && global().showmenucategory > 0; }
    // On the unit settings page the button stays visible but does not react.
    bool reacts() const override { return shown() && global().showgui != hud_page::unit_settings; }

private:
    enum Timer { close_menu };

    // Units are held at once, but the menu closes only when the timer fires, so the globals still
    // describe the open menu until then.
    void press() override {
        hold_units(game());
        arm(close_menu, 5);
    }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        draw_signed_label(canvas, Sign::back, anchor(),
                          {.text = "Back", .style = text_style::heading(0.3, 0.4, colour::red)});
    }
};

class PageTurner : public ItemButton {
public:
    using ItemButton::ItemButton;

    // God powers and settings have no pages to turn. With `menucategory` 1 and `category` 0 just
    // the tabs of the units menu are up, so the arrows hide; with `category` 2 they may show.
    bool shown() const override {
        const int menu = global().menucategory;
        const bool paged =
            menu > 0 && menu != palette_page::god_powers.menucategory && menu != palette_page::settings.menucategory;
        return ItemButton::shown() && paged && global().category > 0;
    }
};

constexpr Label below_arrow(std::string_view text) {
    return {text, {0, 20}, text_style::centred(0.75)};
}

class PreviousButton : public PageTurner {
public:
    using PageTurner::PageTurner;

    // Runs after act() has already changed the page, and clears `spawn` as a separate, later step.
    void on_timer(int /*slot*/) override { global().spawn = 0; }

    // Keeps act() from going below page 1: on page 2 a press leads to page 1, and the button then
    // hides.
    bool shown() const override { return PageTurner::shown() && global().page > 1; }

private:
    enum Timer { disarm };

    void act(const Item& /*item*/) override {
        --global().page;
        arm(disarm, 2);
    }
};

class NextButton : public PageTurner {
public:
    using PageTurner::PageTurner;

private:
    void act(const Item& /*item*/) override { ++global().page; }

    // The caption holds the current page number, so it is built at each draw; that is why `next`
    // has no label of its own, unlike `previous`.
    void draw(Canvas& canvas) const override {
        PageTurner::draw(canvas);
        draw_label(canvas, anchor(), below_arrow("Next    " + std::to_string(global().page)));
    }
};

// clang-format off
constexpr Item previous{.kind = kind::pageback, .page = palette_page::everywhere, .column = 8, .lock = Lock::none,
                        .icon = icon(spr_left_righthud, 1), .label = below_arrow("Previous")};
constexpr Item next{.kind = kind::pagenext, .page = palette_page::everywhere, .column = 9, .lock = Lock::none,
                    .icon = icon(spr_right_righthud, 1)};
// clang-format on

}  // namespace

void add_page_turners(Catalog& catalog) {
    catalog.add<BackButton>(kind::backbutton);
    catalog.add<PreviousButton>(previous);
    catalog.add<NextButton>(next);
}

}  // namespace qx
