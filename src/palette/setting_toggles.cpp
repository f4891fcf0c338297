/*
 * Provides the buttons that switch a boolean rule of the world on or off. A press does not write
 * the flag itself: change() passes the request to a `DelayedToggle`, timer events come back
 * through on_timer(), and turn() applies the new value once there is one. Variants override
 * on_timer() to alter the timing or turn() to add effects, and share the rest. Each button refers
 * to its table row, so the rows need static storage.
 */
#include "gui/delayed_toggle.h"
#include "gui/label.h"
#include "gui/styles.h"
#include "palette/menus.h"
#include "palette/setting_button.h"
#include "palette/topics.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

using namespace palette_page;
using text_style::centred;
using text_style::plain;

/// A rule of the world that is on or off.
struct Toggle {
    Kind kind;
    MenuPage page = game_settings;
    int column = 0;
    // Names the field without needing a world; flag() looks it up in the current globals.
    bool MapGlobals::*flag;
    Label title;
    double state_x = -40;  ///< of "ON" or "OFF", which is aligned as the title is
    ButtonStyle style = button_style::item;
};

class ToggleButton : public SettingButton {
public:
    explicit ToggleButton(const Toggle& row) : SettingButton(row.style, row.page), row_(row) {}

    // advance() may return nothing, in which case this timer event leaves the flag alone.
    void on_timer(int slot) override {
        if (const auto on = toggle.advance(*this, slot, flag())) turn(*on);
    }

    Vec2 anchor() const override { return item_slot(row_.column); }

protected:
    // Returns a reference, so turn() writes the same field that draw() and on_timer() read.
    bool& flag() const { return global().*row_.flag; }
    virtual void turn(bool on) { flag() = on; }

private:
    // One constant serves all toggle buttons and cannot hold the progress of a request, which is
    // why the button is passed in with each call.
    static constexpr DelayedToggle toggle{};

    void change() override { toggle.request(*this); }

    void draw(Canvas& canvas) const override {
        // Takes over the title's style for its alignment but resets the scale, so "ON" is full
        // size even under a title shrunk to 0.7.
        TextStyle state_style = row_.title.style;
        state_style.scale = {1, 1};
        draw_face(canvas);
        draw_label(canvas, anchor(), row_.title);
        draw_label(canvas, anchor(), {flag() ? "ON" : "OFF", {row_.state_x, -15}, state_style});
    }

    const Toggle& row_;
};

/// Flips as soon as it reads, a frame before the others would.
class PromptToggle : public ToggleButton {
public:
    using ToggleButton::ToggleButton;

    // Bypasses advance() and negates the flag as it stands when the timer fires.
    void on_timer(int /*slot*/) override { turn(!flag()); }
};

/// Starts dusk, or ends the darkness and the whole cycle at once.
class NightToggle : public ToggleButton {
public:
    using ToggleButton::ToggleButton;

private:
    // The day and night timer has a slot name of its own. If either number changes, the build
    // stops here and the two cannot drift apart.
    static_assert(timer_slot::daynighttoggle == DelayedToggle::read);

    // The flag is set before any cycle function is called, so those already see the new state.
    // Switching off also puts `daynighttime` back to 0 after the cycle has stopped.
    void turn(bool on) override {
        ToggleButton::turn(on);
        if (on) return duskramp(game(), 1);
        stop_day_night_cycle(game());
        global().daynighttime = 0;
    }
};

// clang-format off
constexpr Toggle toggles[] = {
    {.kind = kind::globalgameweather, .column = 1, .flag = &MapGlobals::weather,
     .title = {"Weather", {-40, 0}, plain()}},
    {.kind = kind::globalgameperformance, .column = 2, .flag = &MapGlobals::performanceboost,
     .title = {"Performance Boost", {-70, 0}, plain(0.8)}},
    {.kind = kind::globalwalldestructible, .column = 4, .flag = &MapGlobals::destructible,
     .title = {"Destructible Walls", {}, centred(0.7)}},
    {.kind = kind::globalzombieAI, .column = 5, .flag = &MapGlobals::zombieAI,
     .title = {"Zombie Smart AI", {-70, 0}, plain(0.8)}},
    {.kind = kind::globalpeacemode, .page = human_settings, .column = 2, .flag = &MapGlobals::peacemode,
     .title = {"Peace Mode", {}, centred(0.8)}, .state_x = 0},
};

// Kept out of the table because the loop over it registers plain `ToggleButton`s. This row and
// `bodies` fill columns 3 and 6, which the table leaves free.
constexpr Toggle night{.kind = kind::globalnight, .column = 3, .flag = &MapGlobals::night,
                       .title = {"Day/Night Mode", {-65, 0}, plain(0.9)},
                       .style = button_style::item.with_face(spr_menubuttonselectpremium)};
constexpr Toggle bodies{.kind = kind::globalbodies, .column = 6, .flag = &MapGlobals::bodies,
                        .title = {"Despawn bodies", {-70, 0}, plain(0.8)}};
// clang-format on

}  // namespace

void add_setting_toggles(Catalog& catalog) {
    for (const Toggle& row : toggles) catalog.add<ToggleButton>(row);
    catalog.add<NightToggle>(night);
    catalog.add<PromptToggle>(bodies);
}

}  // namespace qx
