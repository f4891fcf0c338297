/*
 * Hands the player's units over to the AI or back, sends them on patrol, and ties the camera to
 * the hero. The first three buttons share a column and differ in their row and their press. Orders
 * are given by writing fields of the unit records or globals, which the units then act on in their
 * own time. The hero's button works through a delayed toggle instead, so its press and its effect
 * lie some frames apart.
 */
#include "core/topics.h"
#include "gui/delayed_toggle.h"
#include "gui/gui_button.h"
#include "gui/label.h"
#include "gui/sign.h"
#include "gui/styles.h"
#include "model/human_record.h"
#include "model/operations.h"
#include "model/sounds.h"
#include "model/vehicle_record.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

// The buttons of the units page that command the player's side.
namespace qx {
namespace {

/// A button of the far-left column.
class OrderButton : public GuiButton {
public:
    // Takes a pointer to the member that holds the row, not its value, so anchor() reads the
    // current layout each time and follows any change to it.
    explicit OrderButton(double Anchors::*row) : GuiButton(button_style::tool), row_(row) {}

    Vec2 anchor() const override { return {global().farleftx1, global().*row_}; }
    bool shown() const override { return global().showgui == hud_page::units; }

protected:
    /// All humans are told, but only the selected ones act on it.
    void hand_control(bool to_ai) const {
        global().spawn = 0;
        audio().set_gain(sd_click, 0.5);
        audio().play(sd_click);
        for (auto& human : world().all<HumanRecord>(kind::humanPC)) human.AIcontrol = to_ai;
        for (auto& vehicle : world().all<VehicleRecord>(kind::vehicles)) {
            // Vehicles are filtered here, so one that is not selected keeps the control it had.
            if (vehicle.selected) vehicle.AIcontrol = to_ai;
        }
        free_units(game());
    }

private:
    double Anchors::*row_;
};

class AiControlButton final : public OrderButton {
public:
    AiControlButton() : OrderButton(&Anchors::farlefty1) {}

    // Runs 30 frames after the press and ends the selection. Doing this within the press would
    // deselect the humans before they had seen the new order.
    void on_timer(int /*slot*/) override { deselect_humans(game()); }

private:
    enum Timer { let_go };

    void press() override {
        hand_control(true);
        // Long enough for every selected unit to come to its upkeep.
        arm(let_go, 30);
    }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        draw_signed_label(canvas, Sign::chip, anchor(), {.text = "AI Control", .style = text_style::centred(0.8)});
    }
};

class HumanControlButton final : public OrderButton {
public:
    HumanControlButton() : OrderButton(&Anchors::farlefty2) {}

private:
    // Arms no timer, so the units stay selected and can be given orders right away.
    void press() override { hand_control(false); }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        draw_signed_label(canvas, Sign::reticle, anchor(),
                          {.text = "Human Control", .style = text_style::centred(0.7)});
    }
};

class PatrolButton final : public OrderButton {
public:
    PatrolButton() : OrderButton(&Anchors::farlefty3) {}

private:
    void press() override {
        // Sets the flag and never clears it, so pressing again does not call the patrol off.
        global().patrolmode = true;
        free_units(game());
    }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        canvas.sprite(spr_hudpatrol, anchor());
    }
};

/// Makes Roduza's camera follow Frank, or frees it.
class LockOnHeroButton final : public GuiButton {
public:
    LockOnHeroButton() : GuiButton(button_style::item) {}

    /// A mission locks on by itself, once Frank has had time to arrive.
    void on_create() override {
        // Arming the toggle's first slot by hand starts the same sequence as a press, only after
        // 60 frames. In the camp nothing is armed, so the lock waits for the player.
        if (room() != rm_camp) arm(DelayedToggle::read, 60);
    }

    void on_timer(int slot) override {
        HumanRecord* hero = frank();
        // Without a hero the toggle is not advanced, so a request that is under way is dropped.
        if (hero == nullptr) return;
        // The record stores the opposite of what is toggled, hence the negation on the way in and
        // on the way out: a new value of true for following is stored as stopfollowingcamera =
        // false. No value comes back on steps that have nothing to write yet.
        if (const auto follow = toggle.advance(*this, slot, !hero->stopfollowingcamera)) {
            hero->stopfollowingcamera = !*follow;
            // Following selects the hero, but letting go leaves the selection as it is.
            if (*follow) hero->selected = true;
        }
    }

    Vec2 anchor() const override { return {global().x9, global().y2}; }
    bool shown() const override { return global().thrive && global().showgui == hud_page::units; }

private:
    static constexpr DelayedToggle toggle{.read_delay = 2, .write_delay = 3};

    HumanRecord* frank() const { return world().first<HumanRecord>(kind::frank); }

    void press() override {
        hold_units(game());
        audio().play(sd_map);
        global().zoom_level = 0.3;
        // Selects the hero at once, while the camera's lock changes only when the toggle has run
        // its course.
        if (HumanRecord* hero = frank()) hero->selected = true;
        toggle.request(*this);
    }

    void release() override { free_units(game()); }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        canvas.sprite(spr_mapicon, anchor(), {.scale = {1.9, 1.9}});
        if (button.mouse_over) draw_tooltip(canvas, global(), {"Lock on Hero", "Use WASD to move hero"});
    }
};

}  // namespace

void add_order_buttons(Catalog& catalog) {
    catalog.add<AiControlButton>(kind::AIcontrolHUD);
    catalog.add<HumanControlButton>(kind::HumancontrolHUD);
    catalog.add<PatrolButton>(kind::Patrol);
    catalog.add<LockOnHeroButton>(kind::locatehero);
}

}  // namespace qx
