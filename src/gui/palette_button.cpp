/*
 * Decides whether a button's page is open and whether it may follow the pointer in this frame.
 */
#include "gui/palette_button.h"

#include <algorithm>

namespace qx {

bool MenuPage::open(const Globals& global) const {
    const auto fits = [](int wanted, int value) { return wanted == any || wanted == value; };
    // With `thrive` set, a `free_play` page stays shut, and a `free_play_or_debug` one opens if
    // `debug` is set too.
    const bool offered = !global.thrive || modes == Modes::both || (modes == Modes::free_play_or_debug && global.debug);
    return offered && fits(showgui, global.showgui) && fits(showmenucategory, global.showmenucategory) &&
           fits(menucategory, global.menucategory) && fits(category, global.category) && fits(page, global.page);
}

void PaletteButton::on_update() {
    if (wake(button)) GuiButton::on_update();
}

bool PaletteButton::wake(Button& part) const {
    if (!shown()) part.rest();
    return reacted_at_frame_start_ && reacts();
}

// The loop ends when no box is touched, so `step` must lead out of all of them.
Vec2 PaletteButton::clear_of(std::span<const Box> others, Vec2 wanted, Vec2 step) const {
    const auto covered = [&](const Box& other) { return button.rectangle(wanted).touches(other); };
    while (std::ranges::any_of(others, covered)) wanted += step;
    return wanted;
}

}  // namespace qx
