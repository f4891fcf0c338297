/*
 * Shows the key bindings, or offers a rewarded video, at one place on the units page. Both buttons
 * take their anchor from the same function, and each decides from the globals whether it is shown.
 * Once `allow` is set or `advertisements` is cleared, the advert goes and leaves the spot to the
 * key bindings.
 */
#include "core/topics.h"
#include "gui/advert_offer.h"
#include "gui/gui_button.h"
#include "gui/label.h"
#include "gui/styles.h"
#include "model/operations.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

// The two buttons that share a spot at the right edge of the units page. The advert's lies on top while it shows.
namespace qx {
namespace {

constexpr Vec2 button_size{110, 129};

// Measured from the port's right edge, so a port 1280 wide puts both buttons at (1250, 550).
// Moving only one of them would break the overlap that lets the advert cover the other.
Vec2 shared_spot(const Anchors& anchors) {
    return {anchors.port.x - 30, 550};
}

class KeybindsButton final : public GuiButton {
public:
    KeybindsButton() : GuiButton({.size = button_size, .face = spr_infokeybind, .hover_delay = 2}) {}

    Vec2 anchor() const override { return shared_spot(global()); }

    bool shown() const override { return !global().thrive && global().showgui == hud_page::units && on_desktop(); }

private:
    static constexpr Tooltip keys{"Paint Units =  P", "Pause and Play = Spacebar", "Right click to deselect everything",
                                  "WASD to move camera", "Exit Game = ESC"};

    // A press disarms the code to be placed, drops every selection and then frees the units. The
    // help text itself needs no press, as hovering brings it up.
    void press() override {
        global().spawn = 0;
        deselect_everything(game());
        free_units(game());
    }

    void draw(Canvas& canvas) const override {
        // The pressed picture stands for hovering here, not for an actual press.
        draw_face(canvas, button.mouse_over ? Button::pressed : Button::idle);
        canvas.text("Keybinds", anchor() + Vec2{-65, 40}, {.font = Titlebuttons, .scale = {0.3, 0.5}, .angle = 90});
        if (wants_tooltip()) draw_tooltip(canvas, global(), keys);
    }
};

class AdvertButton final : public GuiButton {
public:
    AdvertButton() : GuiButton({.size = button_size, .face = spr_infokeybind667, .hover_delay = 10}) {}

    Vec2 anchor() const override { return shared_spot(global()); }

    // Does not look at `thrive`, so unlike the key bindings this button can also show while that
    // is set.
    bool shown() const override {
        return global().advertisements && !global().allow && global().showgui == hud_page::units;
    }

private:
    static constexpr Colour amber = Colour::rgb(255, 187, 0);
    static constexpr TextStyle caption = text_style::heading(0.3, 0.4, amber);
    /// Centred on what the screen's edge leaves of the button.
    static constexpr Label captions[] = {{"Watch Ad to", {-24, -15}, caption}, {"Unlock Units", {-24, 5}, caption}};

    // The units are held before the video is asked for, so the touch on the button is not also an
    // order to them.
    void press() override {
        hold_units(game());
        ask_for_rewarded_video(host());
    }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        draw_labels(canvas, anchor(), captions);
    }
};

}  // namespace

void add_help_buttons(Catalog& catalog) {
    catalog.add<KeybindsButton>(kind::Keybinds);
    catalog.add<AdvertButton>(kind::adbutton);
}

}  // namespace qx
