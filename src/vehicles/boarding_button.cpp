/*
 * Offers a button on the units page while a Chinook exists, and flips the global loadcivilians
 * setting. A press frees the units and files a request, and the toggle then does its work through
 * the button's timers. The label reads the setting itself, so it changes when the setting does and
 * not at the moment of the press.
 */
#include "gui/delayed_toggle.h"
#include "gui/gui_button.h"
#include "gui/label.h"
#include "gui/styles.h"
#include "model/operations.h"
#include "model/shadow.h"
#include "model/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"
#include "vehicles/topics.h"

namespace qx {
namespace {

/// Switches the order for civilians to walk to a landed Chinook and board it.
class BoardingButton final : public GuiButton {
public:
    BoardingButton() : GuiButton(button_style::tool) {}

    // Passes on the timer slots that a request set going. Without this call a press would have no
    // effect on the setting.
    void on_timer(int slot) override { toggle.drive(*this, slot, global().loadcivilians); }

    Vec2 anchor() const override { return {global().farleftx2, global().farlefty2}; }
    bool shown() const override { return global().showgui == hud_page::units && world().exists(kind::chinook); }

private:
    // Constant and shared by the class, so it holds the delays and no state of a press.
    static constexpr DelayedToggle toggle{.read_delay = 3, .write_delay = 5};

    void press() override {
        free_units(game());
        toggle.request(*this);
        audio().play(sd_click);
    }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        canvas.sprite(spr_helicopterboard, anchor());

        const std::string_view setting = global().loadcivilians ? "On" : "Off";
        draw_shadowed_text(canvas, setting, anchor() - Vec2{10, 50}, {.font = Maintitle, .scale = {0.2, 0.2}},
                           {{-2, 2}});
        if (wants_tooltip()) draw_tooltip(canvas, global(), {"Orders Civilians to Board Chinook"});
    }
};

}  // namespace

void add_boarding_button(Catalog& catalog) {
    catalog.add<BoardingButton>(kind::civiliansboard);
}

}  // namespace qx
