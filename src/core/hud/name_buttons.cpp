/*
 * Opens and closes the keyboard through which units are named. The first button sets `keyboard`
 * and asks the host for its keyboard; the second appears while that flag is set, and clears it
 * again. Both hold the units on the press and free them on the release, so that the touch does not
 * reach the map as an order.
 */
#include "core/topics.h"
#include "gui/gui_button.h"
#include "gui/sign.h"
#include "gui/styles.h"
#include "model/operations.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

// Between these two buttons, the selected units take what is typed as their name.
namespace qx {
namespace {

class CustomNameButton final : public GuiButton {
public:
    CustomNameButton() : GuiButton(button_style::tool.with_delay(0)) {}

    Vec2 anchor() const override { return {global().farleftx2, global().farlefty3}; }
    bool shown() const override { return !global().thrive && global().showgui == hud_page::units; }

private:
    void press() override {
        hold_units(game());
        global().spawn = 0;
    }

    void release() override {
        // The flag is set and the units are freed ahead of the early return, so both happen even
        // when the keyboard is already up.
        global().keyboard = true;
        free_units(game());
        if (host().keyboard_showing()) return;
        // Reached only when the keyboard was hidden, so old text cannot become part of a new name,
        // while a second click during typing keeps what has been typed.
        input().clear_typed_text();
        host().show_keyboard();
    }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        canvas.text("Unit", anchor() + Vec2{0, -20}, text_style::centred(0.9));
        canvas.text("Custom Name", anchor(), text_style::centred(0.8));
        // "Active" and the name tag take turns: the tag is left out while a name is being typed.
        if (global().keyboard)
            canvas.text("Active", anchor() + Vec2{0, -40}, text_style::centred());
        else
            draw_sign(canvas, Sign::name_tag, anchor(), -48, -18);
    }
};

class CloseNameButton final : public GuiButton {
public:
    CloseNameButton() : GuiButton({.size = {140, 120}, .face = spr_closeCustomname, .scale = 0.1}) {}

    Vec2 anchor() const override { return {global().port.x - 400, 50}; }
    // Narrows reacts() by the flag, so the button is never visible where it would not react.
    bool shown() const override { return reacts() && global().keyboard; }
    /// Its press hides it, and its release must still free the units.
    bool reacts() const override { return !global().thrive; }

private:
    void press() override {
        hold_units(game());
        global().spawn = 0;
        host().hide_keyboard();
        // From here on shown() is false, but reacts() does not depend on this flag, so the release
        // still arrives.
        global().keyboard = false;
    }

    void release() override { free_units(game()); }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        canvas.text("Close", anchor(),
                    {.font = Titlebuttons, .scale = {0.5, 0.5}, .align = Align::centre, .valign = VAlign::middle});
    }
};

}  // namespace

void add_name_buttons(Catalog& catalog) {
    catalog.add<CustomNameButton>(kind::keyboard);
    catalog.add<CloseNameButton>(kind::closeCustomname);
}

}  // namespace qx
