/*
 * A press settles orders, spawn code and tutorial at once; the menu itself changes in `open`,
 * directly or when the timer fires.
 */
#include "gui/tab_button.h"

#include "model/operations.h"

namespace qx {

void TabButton::press() {
    if (tab_.orders == Orders::held) hold_units(game());
    if (tab_.orders == Orders::freed) free_units(game());
    global().spawn = 0;
    tab_.tutorial.pass(global());
    if (tab_.opens_after > 0) return arm(late_opening, tab_.opens_after);
    open();
}

void TabButton::open() {
    // Zero means that the tab leaves this setting as it is, which lets a sub-tab change the
    // category within the open menu.
    if (tab_.menu != 0) {
        global().menucategory = tab_.menu;
        global().showmenucategory = 1;
    }
    if (tab_.category != 0) global().category = tab_.category;
    if (tab_.rewinds) global().page = 1;
}

void TabButton::draw(Canvas& canvas) const {
    draw_face(canvas);
    tab_.tutorial.draw(canvas, global(), spr_menubutton, anchor());
    draw_signed_label(canvas, tab_.sign, anchor(), tab_.labels.front());
    draw_labels(canvas, anchor(), std::span(tab_.labels).subspan(1));
}

}  // namespace qx
