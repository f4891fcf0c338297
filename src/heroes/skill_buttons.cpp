// Medkit and Sprint, which Frank has in Roduza only. They act on him directly, selected or not.

#include "heroes/ability_button.h"
#include "heroes/frank.h"
#include "heroes/topics.h"
#include "model/shadow.h"
#include "model/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

using units::Frank;

struct Skill {
    Ability ability;
    int cooldown;  ///< in seconds
    double countdown_height;
    void (*apply)(Frank& frank);
    // May stay null only while lasts is 0, since the effect timer that calls it is then never
    // armed.
    void (*wear_off)(Frank& frank) = nullptr;
    int lasts = 0;  ///< frames
};

bool skill_page_open(const Game& game) {
    return game.global.thrive && game.global.showgui == hud_page::units && game.global.menucategory == 0;
}

// Showing the buttons needs Frank selected, but reacting needs only the open page and a living
// Frank, which is why reacts() does not ask shown().
bool skill_row(const Game& game) {
    return skill_page_open(game) && hero_selected(game, kind::frank);
}

/// Its clock runs from the start of the map, and it gives no sign of a press that comes too soon.
class SkillButton : public AbilityButton {
public:
    explicit SkillButton(const Skill& row) : AbilityButton(row.ability), row_(row) {}

    bool reacts() const override { return skill_page_open(game()) && world().exists(kind::frank) && !locked(); }

    void on_create() override { arm(tick_timer, 30); }

    // The effect timer returns early, so it does not disturb the clock. As the clock never waits
    // for a press, the first step may come at once: a cooldown of 60 takes between 59 and 60
    // steps' time.
    void on_timer(int slot) override {
        if (slot == effect_timer) return for_every_frank(row_.wear_off);
        arm(tick_timer, one_second());
        if (!ready()) --cooldowntimer_;
    }

    // Needs neither the page nor the selection, unlike the keys of the cooldown buttons.
    void on_key(Key key) override {
        if (answers_to(key) && ready()) use();
    }

    void on_update() override {
        // Noted before the base update, which may set the pressed look. A click during the
        // cooldown is thus undone, while a press accepted earlier keeps its look although the
        // cooldown has begun.
        const bool may_look_pressed = ready() || button.button_pressed;
        AbilityButton::on_update();
        if (!may_look_pressed) button.button_pressed = false;
    }

protected:
    // A press that comes too soon also skips free_units().
    void press() override {
        if (ready()) AbilityButton::press();
    }

    // Does not test the cooldown itself, so a caller must check ready() first, as press() and
    // on_key() do.
    void use() override {
        for_every_frank(row_.apply);
        cooldowntimer_ = row_.cooldown;
        // Sprint wears off after 600 frames, well before its cooldown of 60 clock steps is over.
        if (row_.lasts > 0) arm(effect_timer, row_.lasts);
        audio().play(ability.sound);
    }

    void draw_state(Canvas& canvas) const override {
        if (ready()) return;
        shade_picture(canvas);
        const TextStyle style{
            .font = Maintitle, .scale = {0.2, row_.countdown_height}, .colour = colour::red, .align = Align::centre};
        draw_shadowed_text(canvas, to_text(cooldowntimer_), anchor() + Vec2{0, -29}, style, {{0, -1}});
    }

private:
    enum Timer { tick_timer, effect_timer = 2 };

    bool ready() const { return cooldowntimer_ == 0; }

    // With no Frank on the map the loop does nothing, so an effect that ends after his death is
    // harmless.
    void for_every_frank(void (*act)(Frank&)) const {
        for (Frank& frank : world().all<Frank>(kind::frank)) act(frank);
    }

    const Skill& row_;
    int cooldowntimer_ = 0;
};

// The lambdas capture nothing, which lets them convert to the plain function pointers of Skill.
// Medkit acts at once and so gives no duration or wear_off.
constexpr Skill skills[] = {
    {.ability = {.kind = kind::medkit,
                 .shown = skill_row,
                 .slot = 3,
                 .icon = spr_medkit,
                 .sound = sd_medkit,
                 .training = {Key::digit3, 1000},
                 .tooltip = {"Medkit", "Description: Heal yourself", "", "", "Cooldown = 60"}},
     .cooldown = 120,
     .countdown_height = 0.18,
     .apply = [](Frank& frank) { frank.take_medkit(); }},
    {.ability = {.kind = kind::sprint,
                 .shown = skill_row,
                 .slot = 4,
                 .icon = spr_sprint,
                 .sound = sd_click,
                 .training = {Key::digit4, 1500},
                 .tooltip = {"Sprint", "Description: Frank will move faster", "", "Cooldown = 60"}},
     .cooldown = 60,
     .countdown_height = 0.2,
     .apply = [](Frank& frank) { frank.franksprint = true; },
     .wear_off = [](Frank& frank) { frank.franksprint = false; },
     .lasts = 600},
};

}  // namespace

void add_skill_buttons(Catalog& catalog) {
    // Each button refers back to its row, so the loop variable is a reference into the table.
    for (const Skill& row : skills) catalog.add<SkillButton>(row.ability.kind, row);
}

}  // namespace qx
