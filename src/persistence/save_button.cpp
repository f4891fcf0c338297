/*
 * Writes one save slot per click: press holds the units and resets `spawn` and the selection, and
 * release saves, frees the units and leaves the result in `global().saved`.
 */
#include "persistence/save_button.h"

#include "gui/styles.h"
#include "model/operations.h"
#include "persistence/slots.h"
#include "runtime/drawing/canvas.h"

namespace qx {

SaveButton::SaveButton(int slot) : GuiButton(button_style::item), slot_(slot) {}

void SaveButton::on_timer(int /*slot*/) {
    global().saved = false;
}

bool SaveButton::shown() const {
    constexpr int settings_tab = 4;
    return global().showgui == hud_page::units && global().menucategory == settings_tab && global().category == 0;
}

void SaveButton::press() {
    hold_units(game());
    global().spawn = 0;
    deselect_everything(game());
}

void SaveButton::release() {
    global().saved = slotsave(game(), slot_);
    free_units(game());
    // Only a success needs the timer, which clears `saved` after 120; a failed save has already
    // left it false.
    if (global().saved) arm(end_notice, 120);
}

void SaveButton::draw(Canvas& canvas) const {
    draw_face(canvas);
    canvas.text("Save# " + std::to_string(slot_), anchor(), text_style::centred());
}

}  // namespace qx
