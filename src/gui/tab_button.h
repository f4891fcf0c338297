#pragma once

#include <array>
#include <cstdint>

#include "gui/label.h"
#include "gui/palette_button.h"
#include "gui/sign.h"
#include "gui/styles.h"
#include "gui/tutorial_mark.h"

namespace qx {

/// What a tab's press does to the units' readiness for orders. Held ones are freed when placement resumes.
enum class Orders : std::uint8_t { held, freed, untouched };

/// A tab opens a menu; a sub-tab chooses a sub-page of the menu that is open.
struct Tab {
    Kind kind;
    MenuPage page;
    int slot = 0;
    int roduza_slot = slot;
    int menu = 0;
    int category = 0;
    bool rewinds = false;  ///< to the first page
    int opens_after = 0;   ///< frames
    Orders orders = Orders::held;
    ButtonStyle style = button_style::tab.with_delay(orders == Orders::freed ? 2 : 10);
    TutorialMark tutorial{};
    std::array<Label, 3> labels{};
    Sign sign = Sign::none;
};

class TabButton : public PaletteButton {
public:
    explicit TabButton(const Tab& tab) : PaletteButton(tab.style, tab.page), tab_(tab) {}

    void on_timer(int /*slot*/) override { open(); }

    Vec2 anchor() const override { return tab_slot(global().thrive ? tab_.roduza_slot : tab_.slot); }

protected:
    void press() override;
    void draw(Canvas& canvas) const override;

    const Tab& tab_;

private:
    enum Timer { late_opening };

    void open();
};

}  // namespace qx
