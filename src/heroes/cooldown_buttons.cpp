// The abilities that raise a flag and then cool down.

#include "heroes/ability_button.h"
#include "heroes/topics.h"
#include "model/operations.h"
#include "model/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

// The flag is the link between button and hero: the button raises it, and the hero's own tick acts
// on it and lowers it, as Marco does with turret and mine.
struct Cooldown {
    /// The first tick is always a fixed one.
    enum class Tick : std::uint8_t { fixed, second };
    /// What becomes of a flag that the hero has not used.
    enum class Unused : std::uint8_t { stays, lapses, holds_the_count };

    Ability ability;
    bool MapGlobals::*flag;
    // A count of 45 fixed ticks takes 45 * 60 = 2700 frames, and one more frame passes before the
    // button is ready.
    int ticks;
    Tick tick = Tick::fixed;
    Unused unused = Unused::stays;
    int lasts = 0;  ///< frames until the flag drops by itself, if it does
    Colour countdown = colour::white;
};

class CooldownButton : public AbilityButton {
public:
    explicit CooldownButton(const Cooldown& row) : AbilityButton(row.ability), row_(row) {}

    // The key works even while the row is hidden, since answers_to() looks only at the key, the
    // mode and the lock. That is why the selection is tested here. The pressed look is set by hand
    // because no click does it.
    void on_key(Key key) override {
        if (!answers_to(key) || !hero_selected(game(), kind::frank)) return;
        button.button_pressed = true;
        use();
    }

    void on_timer(int slot) override {
        if (slot == tick_timer) return tick();
        if (slot == ready_timer) waittimer_ = false;
        // For a row that lapses, this also runs on the ready timer, so an unused flag drops in the
        // same call that makes the button ready again.
        if (slot == effect_timer || row_.unused == Cooldown::Unused::lapses) flag() = false;
    }

protected:
    // The sound comes before the test, so a press during the cooldown still clicks but neither
    // raises the flag nor restarts the count.
    void use() override {
        audio().play(ability.sound);
        if (waittimer_) return;
        waittimer_ = true;
        cooldowntimer_ = row_.ticks;
        flag() = true;
        arm(tick_timer, fixed_tick);
        // Akimbo lasts 600 frames of its 3600-frame cooldown, so its flag drops when the count is
        // down from 60 to about 50.
        if (row_.lasts > 0) arm(effect_timer, row_.lasts);
    }

    void draw_state(Canvas& canvas) const override {
        if (!waittimer_) return;
        shade_picture(canvas);
        canvas.text(to_text(cooldowntimer_), anchor() - Vec2{15, 15},
                    {.font = Maintitle, .scale = {0.3, 0.3}, .colour = row_.countdown});
    }

private:
    enum Timer { tick_timer, ready_timer, effect_timer };
    static constexpr int fixed_tick = 60;

    bool& flag() const { return global().*row_.flag; }

    /// No tick runs while it is ready, so none can take back a press that has just been accepted.
    void tick() {
        // While a row holds the count, the timer goes on but the number stands still until the
        // hero lowers the flag. Bulletstorm thus shows 45 until Frank has fired it.
        if (row_.unused != Cooldown::Unused::holds_the_count || !flag()) --cooldowntimer_;
        if (cooldowntimer_ > 0) {
            // use() has already spent the one fixed tick, so the mine's count of 10 is one fixed
            // tick and nine of one_second().
            arm(tick_timer, row_.tick == Cooldown::Tick::second ? one_second() : fixed_tick);
        } else {
            arm(ready_timer, 1);
        }
    }

    // A reference, not a copy, like the ability in the base class: the row must outlive the
    // button.
    const Cooldown& row_;
    bool waittimer_ = false;
    int cooldowntimer_ = 0;
};

/// In Roduza it looks dimmed until Jack has gained levels, though it works all the same.
class MilitiaButton : public CooldownButton {
public:
    using CooldownButton::CooldownButton;

protected:
    // militiaend() is called on each use, even when the cooldown made the base class return early.
    void use() override {
        CooldownButton::use();
        militiaend(game(), 180);
    }

    // Leaves out the base version, so no countdown is shown. The dark copy covers the icon because
    // draw() paints the icon first.
    void draw_state(Canvas& canvas) const override {
        if (!global().thrive || global().jacklevel >= 2) return;
        canvas.sprite(ability.icon, anchor(), {.colour = colour::black, .alpha = 0.5});
    }
};

// A second way for the militia flag to drop, besides the lapse in the button's own row.
class MilitiaAlarm : public Actor {
public:
    void on_timer(int slot) override {
        if (slot == timer_slot::militiaend) global().militia = false;
    }
};

/// In Roduza the units page is where Frank's abilities live.
bool franks_row(const Game& game) {
    const Globals& global = game.global;
    return global.showgui == (global.thrive ? hud_page::units : hud_page::closed) && global.showmenucategory == 0 &&
           global.menucategory == 0 && hero_selected(game, kind::frank);
}

constexpr Colour light_grey = Colour::rgb(204, 204, 204);

// Rows that give no slot stand in the first. Turret keeps the default for an unused flag, so it
// waits until Marco has set one down, whereas an unused mine is withdrawn after its cooldown.
constexpr Cooldown cooldowns[] = {
    {.ability = {.kind = kind::bulletstorm,
                 .shown = franks_row,
                 .icon = spr_hudfarleftbuttonbulletstorm,
                 .sound = sd_click,
                 .training = {Key::digit1},
                 .tooltip = {"Bulletstorm", "Description: Franks fires bullets in all directions",
                             "Bullets Pierce through enemies", "", "Cooldown = 45"}},
     .flag = &MapGlobals::bulletstorm,
     .ticks = 45,
     .unused = Cooldown::Unused::holds_the_count},
    {.ability = {.kind = kind::akimbo,
                 .shown = franks_row,
                 .slot = 2,
                 .icon = spr_hudfarleftbuttonakimbo,
                 .sound = sd_click,
                 .training = {Key::digit2, 500}},
     .flag = &MapGlobals::akimbo,
     .ticks = 60,
     .lasts = 600},
    {.ability =
         {.kind = kind::fatshot, .shown = row_of<kind::zoey>, .icon = spr_hudfarleftbuttonfatshot, .sound = sd_click},
     .flag = &MapGlobals::fatshot,
     .ticks = 10,
     .unused = Cooldown::Unused::lapses},
    {.ability = {.kind = kind::grenade, .shown = row_of<kind::zoey>, .slot = 2, .icon = spr_hudfarleftbuttongrenade},
     .flag = &MapGlobals::grenade,
     .ticks = 25},
    {.ability = {.kind = kind::Mine, .shown = row_of<kind::marco>, .icon = spr_hudfarleftbuttonmine},
     .flag = &MapGlobals::mine,
     .ticks = 10,
     .tick = Cooldown::Tick::second,
     .unused = Cooldown::Unused::lapses,
     .countdown = light_grey},
    {.ability = {.kind = kind::Turret, .shown = row_of<kind::marco>, .slot = 2, .icon = spr_hudfarleftbuttonturret},
     .flag = &MapGlobals::turret,
     .ticks = 5,
     .tick = Cooldown::Tick::second,
     .countdown = light_grey},
};

// Kept out of the table because it needs MilitiaButton. With one tick, the flag lapses after 60 +
// 1 frames.
constexpr Cooldown militia_call{
    .ability = {.kind = kind::rallymilitia,
                .shown = row_of<kind::jackhero>,
                .slot = 2,
                .icon = spr_hudfarleftbuttonmilitia,
                .tooltip = {"Militia", "Description: Converts Civilians to Militia", "Can convert more as you level"}},
    .flag = &MapGlobals::militia,
    .ticks = 1,
    .unused = Cooldown::Unused::lapses,
};

}  // namespace

void add_cooldown_buttons(Catalog& catalog) {
    for (const Cooldown& row : cooldowns) catalog.add<CooldownButton>(row.ability.kind, row);
    catalog.add<MilitiaButton>(militia_call.ability.kind, militia_call);
    catalog.add<MilitiaAlarm>(kind::jackheroabilitiesalarm);
}

}  // namespace qx
