/*
 * Brings the game to its title, then presses buttons or enters pages, letting frames pass after
 * each.
 */
#include "frontend/menus.h"

#include "gui/gui_button.h"

namespace qx {
Menus::Menus() {
    game.start();
    run_until([this] { return game.room() == rm_title; }, 100);
}

void Menus::press(Kind button) {
    tap(first<GuiButton>(button)->anchor());
    run(15);
}

void Menus::open(Room page) {
    enter(page);
    run();
}

}  // namespace qx
