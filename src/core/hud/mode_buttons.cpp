/*
 * Switches the modes for removing, area selection, painting and the spawner, all of them kept as
 * fields of the globals. The two edge buttons flip their mode at once on the press and start it
 * from a clean state. The two tabs hold the units on the press, act on the release and then free
 * the units again, leaving the armed code alone.
 */
#include <string_view>

#include "core/hud/edge_button.h"
#include "core/topics.h"
#include "gui/delayed_toggle.h"
#include "gui/label.h"
#include "gui/sign.h"
#include "gui/styles.h"
#include "gui/tutorial_mark.h"
#include "model/operations.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

// The buttons that change what touching the map does.
namespace qx {
namespace {

/// Flips a mode that starts with nothing armed and nobody selected.
void flip_mode(Game& game, bool& mode) {
    deselect_units(game);
    game.global.spawn = 0;
    // Runs the same way in both directions, so leaving a mode also disarms the code and clears the
    // selection.
    mode = !mode;
}

class RemoveButton final : public EdgeButton {
public:
    RemoveButton() : EdgeButton({.face = spr_remove, .y = 550, .caption = "Remove", .caption_colour = light_red}) {}

private:
    static constexpr Colour light_red = Colour::rgb(255, 76, 76);

    bool mode_is_on() const override { return global().remove; }
    // Passes the very field that mode_is_on() reads, so the button's pressed look follows the flip
    // at the next draw.
    void press() override { flip_mode(game(), global().remove); }
};

class SelectButton final : public EdgeButton {
public:
    SelectButton() : EdgeButton({.face = spr_select, .y = 400, .caption = "Select"}) {}

private:
    bool mode_is_on() const override { return global().select_units; }

    void press() override {
        flip_mode(game(), global().select_units);
        // Cleared whichever way the mode went, so no finished selection carries over into the next
        // use.
        global().selected = false;
    }
};

/// A tab that changes how the armed code is placed, and so leaves it armed.
class PlacementTab : public GuiButton {
public:
    PlacementTab() : GuiButton(button_style::tab.with_delay(0)) {}

    bool shown() const override { return !global().thrive && global().showgui == hud_page::units; }

protected:
    // Only half of a pair: a tab derived from this must call free_units() in its release, or the
    // units stay held.
    void press() override { hold_units(game()); }

    void draw_captions(Canvas& canvas, Sign sign, std::string_view name, bool active) const {
        draw_signed_label(canvas, sign, anchor(), {.text = name, .style = text_style::tab});
        if (active) canvas.text("Active", anchor() + Vec2{0, 20}, text_style::plain(0.8, 0.8));
    }
};

class PaintButton final : public PlacementTab {
public:
    Vec2 anchor() const override { return {global().tabx7, global().taby1}; }

private:
    static constexpr TutorialMark use_paint{8};

    void release() override {
        // Sets the value instead of flipping it, so a second click leaves painting on.
        global().dragging = 1;
        free_units(game());
        use_paint.pass(global());
    }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        // Drawn between the face and the captions, so that the mark covers the face but not the
        // text.
        use_paint.draw(canvas, global(), button.style.face, anchor());
        draw_captions(canvas, Sign::brush, "Paint Brush", global().dragging == 1);
    }
};

class SpawnerButton final : public PlacementTab {
public:
    // The release only requests the flip. The value of `spawner` is read and written from here,
    // when the toggle's timers run out, so it does not change within the release itself.
    void on_timer(int slot) override { toggle.drive(*this, slot, global().spawner); }

    Vec2 anchor() const override { return {global().tabx6, global().taby1}; }

private:
    static constexpr DelayedToggle toggle{.read_delay = 1, .write_delay = 2};

    void release() override {
        toggle.request(*this);
        free_units(game());
    }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        draw_captions(canvas, Sign::spawner, "Spawner", global().spawner);
    }
};

}  // namespace

void add_mode_buttons(Catalog& catalog) {
    catalog.add<RemoveButton>(kind::removebutton);
    catalog.add<SelectButton>(kind::selectunitarea);
    catalog.add<PaintButton>(kind::paint);
    catalog.add<SpawnerButton>(kind::spawneractivate);
}

}  // namespace qx
