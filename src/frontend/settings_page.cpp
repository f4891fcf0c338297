/*
 * Lets the player switch screen mode and sound, with each change spread over a press, a release
 * and a timer. The screen mode changes on press, is saved on release and leads to rm_scaler after
 * a delay. Mute works the other way round: the picture changes first, and the global flag and
 * master gain follow from the timer.
 */
#include "frontend/topics.h"
#include "gui/delayed_toggle.h"
#include "gui/room_button.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "persistence/screen_mode.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

/// The press flips the mode; the release stores it and has start-up fit the screen again.
class ScreenModeToggle final : public Actor {
public:
    ScreenModeToggle() { set_look(spr_titlescreentype); }

    // Any value of 1 or more turns to 0, so the result is 0 for fullscreen or 1 for windowed.
    void on_press() override { global().screenchange = global().screenchange < 1 ? 1 : 0; }

    void on_release() override {
        audio().play(sd_click);
        screenmodesave(game());
        arm(refit, 30);
    }

    void on_timer(int /*slot*/) override { game().go_to(rm_scaler); }

    void on_draw(Canvas& canvas) const override {
        draw_self(canvas);
        canvas.text("Screen mode -", position() - Vec2{330, 0}, page_text(0.5));
        canvas.text(global().screenchange == 0 ? "Fullscreen" : "Windowed", position(), page_text(1));
    }

private:
    enum Timer { refit };
};

/// It shows the coming state at once, and flips a few frames later so that its own click is heard.
class MuteToggle final : public Actor {
public:
    MuteToggle() { set_look(Sheet<muted_lit + 1>(spr_titlemute)); }

    void on_create() override {
        visible = room() == rm_settings;
        set_image_index(global().mute ? muted : audible);
    }

    void on_press() override {
        if (visible) set_image_index(global().mute ? audible_lit : muted_lit);
    }

    void on_release() override {
        if (!visible) return;
        audio().play(sd_click);
        set_image_index(global().mute ? audible : muted);
        toggle.request(*this);
    }

    void on_timer(int slot) override {
        // Empty when there is nothing to write, and such ticks leave flag and gain alone.
        const auto mute = toggle.advance(*this, slot, global().mute);
        if (!mute) return;
        global().mute = *mute;
        audio().set_master_gain(*mute ? 0 : 1);
    }

private:
    // Values are frame indices. Frame 3 is passed over, so the sheet is given 5 frames.
    enum Look { audible, audible_lit, muted, muted_lit = 4 };
    static constexpr DelayedToggle toggle{.write_delay = 7};
};

}  // namespace

void add_settings_page(Catalog& catalog) {
    catalog.add<ScreenModeToggle>(kind::titlescreentype);
    catalog.add<MuteToggle>(kind::titlemutebutton);
}

}  // namespace qx
