// The abilities and unit modes that stay on until they are switched off.

#include "gui/delayed_toggle.h"
#include "heroes/ability_button.h"
#include "heroes/topics.h"
#include "model/shadow.h"
#include "model/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

// One row describes one button: the ability, the global flag it switches, the delays in each
// direction, and what the button shows of the flag.
struct Toggle {
    enum class Sign : std::uint8_t { none, active, on_or_off };

    Ability ability;
    // A pointer to member, so a constant row can name its flag before there is a game; flag()
    // applies it to the running game's globals. The flags live in MapGlobals, so reset_for_map
    // puts them back to false.
    bool MapGlobals::*flag;
    DelayedToggle switching_on;
    // Copies the member declared just above, so the order of the two matters. The raisetheundead
    // row gives only {1, 30} and gets it in both directions, while screening sets {3, 3} for
    // switching off.
    DelayedToggle switching_off = switching_on;
    Sign sign = Sign::on_or_off;
};

class ToggleButton : public AbilityButton {
public:
    explicit ToggleButton(const Toggle& row, const ButtonStyle& style = button_style::item)
        : AbilityButton(row.ability, style), row_(row) {}

    // The flag's present value selects the delays: switching_on while it is off, switching_off
    // while it is on.
    void on_timer(int slot) override { delays().drive(*this, slot, flag()); }

protected:
    void use() override {
        delays().request(*this);
        audio().play(ability.sound);
    }

    void draw_state(Canvas& canvas) const override {
        constexpr Label active{"Active ", {-45, -45}, {.font = GUImenu, .scale = {0.8, 0.8}, .colour = colour::red}};
        constexpr TextStyle state{.font = Maintitle, .scale = {0.2, 0.2}};

        // Sign::none matches neither branch and draws nothing; on_or_off writes in both states,
        // active only while the flag is set.
        if (row_.sign == Toggle::Sign::on_or_off) {
            draw_shadowed_text(canvas, flag() ? "On" : "Off", anchor() + Vec2{-10, -50}, state, {{-2, 2}});
        } else if (row_.sign == Toggle::Sign::active && flag()) {
            const Vec2 corner = anchor() + active.offset;
            // Drawn before the label so as to lie behind it. For an anchor at (100, 100) the
            // corner is (55, 55) and the box runs from (51, 55) to (94, 72).
            canvas.rectangle(Box::between(corner - Vec2{4, 0}, corner + Vec2{39, 17}), {.colour = colour::black});
            draw_label(canvas, anchor(), active);
        }
    }

private:
    bool& flag() const { return global().*row_.flag; }
    const DelayedToggle& delays() const { return flag() ? row_.switching_off : row_.switching_on; }

    const Toggle& row_;
};

/// It stands among the tools on the far left, and looks like them.
class AutoGrenadeButton : public ToggleButton {
public:
    explicit AutoGrenadeButton(const Toggle& row) : ToggleButton(row, button_style::tool) {}

    // With a view port 1080 high, farlefty1 is 1080 - 310, so the button stands at (215, 770).
    Vec2 anchor() const override { return {global().farleftx2, global().farlefty1}; }

protected:
    void draw_icon(Canvas& canvas) const override {
        draw_face(canvas);
        canvas.sprite(spr_hudfarleftbuttongrenadeon, anchor());
    }
};

// A set showcode is not enough: the last test hides both hazmat buttons once no hazmat is left in
// the world.
bool hazmat_row(const Game& game) {
    const Globals& global = game.global;
    return !global.thrive && global.showcode && global.showgui == hud_page::closed && game.world.exists(kind::hazmat);
}

bool free_play_palette(const Game& game) {
    return !game.global.thrive && game.global.showgui == hud_page::units;
}

constexpr Toggle toggles[] = {
    {.ability = {.kind = kind::rally,
                 .shown = row_of<kind::jackhero>,
                 .icon = spr_hudfarleftbuttonrally,
                 .sound = sd_click,
                 .tooltip = {"Rally Call", "Description: Ability to rally civilians", "Cooldown = 0"}},
     .flag = &MapGlobals::rally,
     .switching_on = {2, 2},
     .sign = Toggle::Sign::none},
    {.ability = {.kind = kind::raisetheundead,
                 .shown = row_of<kind::jailer>,
                 .slot = 2,
                 .icon = spr_hudfarleftbuttonraisedead},
     .flag = &MapGlobals::raisedead,
     .switching_on = {1, 30},
     .sign = Toggle::Sign::active},
    {.ability = {.kind = kind::screening,
                 .shown = hazmat_row,
                 .icon = spr_hudfarleftbuttonscreening,
                 .sound = sd_click,
                 .tooltip = {"Screening", "Causes all Hazmat units to search", "all civilians if they are infected and",
                             "remove them", "Will also cause other units to help", "remove infected Civilians"}},
     .flag = &MapGlobals::screening,
     .switching_on = {3, 2},
     .switching_off = {3, 3}},
    {.ability = {.kind = kind::eradicate,
                 .shown = hazmat_row,
                 .slot = 2,
                 .icon = spr_hudfarleftbuttoneradicate,
                 .sound = sd_click,
                 .tooltip = {"Eradicate", "Causes all Hazmat units to search", "and destroy anyone"}},
     .flag = &MapGlobals::eradicate,
     .switching_on = {3, 2},
     .switching_off = {3, 3}},
};

constexpr Toggle auto_grenade{
    .ability = {.kind = kind::grenadethrow,
                .shown = free_play_palette,
                .sound = sd_click,
                .tooltip = {"Auto Grenade throw", "Causes all Soldiers to throw Grenades at ", "Random"}},
    .flag = &MapGlobals::grenadesoldier,
    .switching_on = {3, 5},
};

}  // namespace

void add_toggle_buttons(Catalog& catalog) {
    // A button keeps a reference to its row, so the table's own element is passed on; a copy local
    // to the loop would not outlive the button.
    for (const Toggle& row : toggles) catalog.add<ToggleButton>(row.ability.kind, row);
    catalog.add<AutoGrenadeButton>(auto_grenade.ability.kind, auto_grenade);
}

}  // namespace qx
