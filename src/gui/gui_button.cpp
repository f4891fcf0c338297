/*
 * Turns the button's events into calls of `press` and `release`; while it does not react it rests,
 * which drops a press already begun.
 */
#include "gui/gui_button.h"

namespace qx {

void GuiButton::on_update() {
    if (!reacts()) return button.rest();

    switch (button.update(game(), anchor())) {
        case Button::Event::press: return press();
        case Button::Event::release: return release();
        case Button::Event::none: return;
    }
}

void GuiButton::on_draw_gui(Canvas& canvas) const {
    if (shown()) draw(canvas);
}

}  // namespace qx
