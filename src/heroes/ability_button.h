#pragma once

#include "gui/gui_button.h"
#include "gui/label.h"
#include "gui/styles.h"

namespace qx {

using ShowRule = bool (*)(const Game& game);

bool hero_selected(const Game& game, Kind hero);

/// The bottom row is the hero's while he is selected and no page of the HUD needs it.
template <const Kind& Hero>
bool row_of(const Game& game) {
    return game.global.showgui == hud_page::closed && hero_selected(game, Hero);
}

/// What Roduza adds to one of Frank's buttons.
struct Training {
    Key key = Key::none;
    int points = 0;  ///< the experience that unlocks it, which is not spent
};

/// Where an ability's button stands and how it looks.
struct Ability {
    Kind kind = no_kind;
    ShowRule shown = nullptr;
    int slot = 1;
    Sheet<4> icon{};  ///< idle, hovered, pressed and locked
    SoundId sound{};
    Training training{};
    Tooltip tooltip{};  ///< one that has a key shows it in Roduza only
};

/// A button of the bottom row. Most only raise a flag, on which the hero acts in his own time.
class AbilityButton : public GuiButton {
public:
    explicit AbilityButton(const Ability& row, const ButtonStyle& style = button_style::item)
        : GuiButton(style), ability(row) {}

    Vec2 anchor() const override { return {Anchors::item_x(ability.slot), global().y2}; }
    bool shown() const override { return ability.shown(game()); }
    bool reacts() const override { return shown() && !locked(); }

protected:
    static constexpr int locked_frame = 3;

    /// For a press, or its key.
    virtual void use() = 0;
    virtual void draw_icon(Canvas& canvas) const;
    /// A countdown, or whether it is on.
    virtual void draw_state(Canvas& /*canvas*/) const {}

    void press() override;
    void draw(Canvas& canvas) const override;

    /// Darkens the icon's round picture, so that a countdown can be read on it.
    void shade_picture(Canvas& canvas) const;

    bool locked() const { return global().thrive && global().zombiepoints < ability.training.points; }
    bool answers_to(Key key) const { return key == ability.training.key && global().thrive && !locked(); }

    const Ability& ability;

private:
    bool has_key() const { return ability.training.key != Key::none; }
    void draw_training(Canvas& canvas) const;
};

}  // namespace qx
