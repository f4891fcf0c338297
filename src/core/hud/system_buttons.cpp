/*
 * Pauses and mutes the game and asks the player to confirm leaving the map. Pause and mute are
 * requested on the press and written by timers some frames later; the mute button also keeps two
 * timers of its own going, which bring the sound into line with the flag. The two answers show
 * while `areyousure` is 1, and a release on either of them clears it.
 */
#include <string_view>

#include "core/topics.h"
#include "gui/delayed_toggle.h"
#include "gui/gui_button.h"
#include "gui/styles.h"
#include "model/human_record.h"
#include "model/operations.h"
#include "model/soundtrack.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

// Pausing, muting and leaving a map.
namespace qx {
namespace {

/// The rectangles of the pause and mute buttons overlap, so the gap between their pictures decides.
bool pointer_on_pause_side(const Game& game) {
    // With a port 1280 wide the border is at x = 1180: the pause button is centred left of it at
    // 1130, the mute button right of it at 1230. Exactly 1180 counts as mute.
    return game.input.pointer().x < game.global.port.x - 100;
}

/// In Roduza it is hidden, but its toggle still serves the space bar.
class PauseButton final : public GuiButton {
public:
    PauseButton() : GuiButton({.size = {162, 147}, .face = spr_pausebutton, .scale = 0.1}) {}

    void on_timer(int slot) override {
        const auto pause = toggle.advance(*this, slot, global().pause);
        // The toggle gives a value only on the step that writes, so the other steps leave the game
        // as it is.
        if (!pause) return;
        global().pause = *pause;
        // Humans are held by slowing their paths almost to a standstill, so they keep their path
        // and place. On resuming all of them get the same pace, whatever speed they had before.
        for (Instance& human : world().all(kind::humanPC)) human.path_speed = *pause ? held_pace : walking_pace;
    }

    Vec2 anchor() const override { return {global().port.x - 150, 50}; }
    bool shown() const override { return !global().thrive; }
    bool reacts() const override { return shown() && pointer_on_pause_side(game()); }

private:
    static constexpr DelayedToggle toggle{.read_delay = 1, .write_delay = 3};
    // Ties the named slot to the toggle's first step, so arming pausetoggle from elsewhere starts
    // the same sequence as a press. Renumbering either one alone stops the build.
    static_assert(timer_slot::pausetoggle == DelayedToggle::read);

    static constexpr double held_pace = 0.0000001;
    static constexpr double walking_pace = 0.4;

    void press() override {
        // Takes effect at the press, ahead of the pause itself, so nobody sets off during the
        // toggle's delay.
        for (auto& human : world().all<HumanRecord>(kind::humanPC)) human.allowmove = false;
        global().spawn = 0;
        toggle.request(*this);
    }

    void release() override { free_units(game()); }

    /// Only the rim of the first picture shows round the second, which carries the sign.
    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        draw_face(canvas, global().pause ? 1 : 0);
    }
};

class MuteButton final : public GuiButton {
public:
    MuteButton() : GuiButton({.size = {173, 58}, .face = spr_titlemute}) {}

    void on_create() override {
        arm(apply_mute, 30);
        arm(silence_bombs, 60);
    }

    void on_timer(int slot) override {
        // Sees every slot first, including the two below. They are numbered from first_free_slot,
        // so they cannot be taken for steps of the toggle.
        toggle.drive(*this, slot, global().mute);
        if (slot == apply_mute) {
            // Rearms itself, so the gain is set from the flag every 30 frames. A change of `mute`
            // is therefore heard within 30 frames of being written, whoever wrote it.
            arm(apply_mute, 30);
            audio().set_master_gain(global().mute ? 0 : 1);
        } else if (slot == silence_bombs) {
            arm(silence_bombs, 60);
            // Checked every 60 frames: once no F35 is left, its bomb sounds are cut off instead of
            // playing on.
            if (!world().exists(kind::F35)) stop_bomb_sounds();
        }
    }

    Vec2 anchor() const override { return {global().port.x - 50, 50}; }
    // While `thrive` is set the pause button is hidden, so this one answers on both sides of the
    // border.
    bool reacts() const override { return global().thrive || !pointer_on_pause_side(game()); }

private:
    enum Timer { apply_mute = DelayedToggle::first_free_slot, silence_bombs };

    static constexpr DelayedToggle toggle{.read_delay = 2, .write_delay = 3};
    static constexpr int muted_frame = 3;
    static_assert(spr_titlemute.frames > muted_frame);

    void stop_bomb_sounds() const {
        audio().stop(SDB);
        audio().stop(MDB);
        audio().stop(BDB);
    }

    void press() override {
        hold_units(game());
        toggle.request(*this);
    }

    void release() override { free_units(game()); }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        if (global().mute) draw_face(canvas, muted_frame);
    }
};

struct Answer {
    Kind kind;
    std::string_view caption;
    // With a port 1280 wide, 200 and -200 put the answers at x = 840 and x = 440.
    double x;  ///< from the middle of the screen
    bool leaves = false;
};

/// One of the two answers to the question whether to leave the map.
class AnswerButton final : public GuiButton {
public:
    explicit AnswerButton(const Answer& answer) : GuiButton(button_style::item.with_delay(10)), answer_(answer) {}

    Vec2 anchor() const override { return {global().port.x / 2 + answer_.x, 400}; }
    bool shown() const override { return global().areyousure == 1; }

private:
    void press() override {
        hold_units(game());
        global().spawn = 0;
    }

    void release() override {
        // Cleared for either answer, which hides both buttons. "Stay" has nothing more to do.
        global().areyousure = 0;
        if (!answer_.leaves) return;
        stop_map_music(audio());
        game().go_to(rm_title);
    }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        canvas.text(answer_.caption, anchor() + Vec2{0, -10}, text_style::heading(0.9, 1));
    }

    // A reference, so the registered Answer has to outlive every button made from it.
    const Answer& answer_;
};

}  // namespace

void add_system_buttons(Catalog& catalog) {
    catalog.add<PauseButton>(kind::globalgamepause);
    catalog.add<MuteButton>(kind::mutebutton);
    // The kind travels inside the Answer, which is why it is not passed on its own as for the
    // other buttons.
    catalog.add<AnswerButton>(Answer{.kind = kind::exitgame, .caption = "Exit", .x = 200, .leaves = true});
    catalog.add<AnswerButton>(Answer{.kind = kind::stayingame, .caption = "Stay", .x = -200});
}

}  // namespace qx
