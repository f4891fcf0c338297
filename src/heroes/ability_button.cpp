/*
 * Handles the press and the drawing that the ability buttons share. A press runs the subclass's
 * use() and then free_units(). draw() paints the icon, then the state a subclass may add, then the
 * key and the points, so that each lies over the one before.
 */
#include "heroes/ability_button.h"

#include "model/colours.h"
#include "model/operations.h"
#include "model/shadow.h"
#include "runtime/drawing/canvas.h"

namespace qx {
namespace {

constexpr TextStyle key_style{.font = GUImenu, .scale = {2, 2}, .colour = colour::orange};
constexpr TextStyle points_style{
    .font = Maintitle, .scale = {0.16, 0.2}, .colour = Colour::rgb(178, 178, 178), .align = Align::centre};

}  // namespace

bool hero_selected(const Game& game, Kind hero) {
    const Instance* found = game.world.first(hero);
    return found != nullptr && found->selected;
}

// A subclass whose key handler calls use() directly skips free_units().
void AbilityButton::press() {
    use();
    free_units(game());
}

void AbilityButton::draw(Canvas& canvas) const {
    draw_icon(canvas);
    draw_state(canvas);
    if (has_key() && global().thrive) draw_training(canvas);

    const bool has_tooltip = global().thrive || !has_key();
    if (has_tooltip && wants_tooltip()) draw_tooltip(canvas, global(), ability.tooltip);
}

void AbilityButton::draw_icon(Canvas& canvas) const {
    // The look's value serves as the frame number, so it must follow the order of the icon sheet;
    // the locked frame overrides it.
    const int frame = locked() ? locked_frame : static_cast<int>(button.look());
    draw_face(canvas, Button::idle);
    canvas.sprite(ability.icon, anchor(), {.frame = static_cast<double>(frame)});
}

void AbilityButton::shade_picture(Canvas& canvas) const {
    const Box picture = Box::around(anchor() - Vec2{0, 18}, {47, 47});
    canvas.ellipse(picture, {.centre = colour::black, .edge = colour::black, .alpha = 0.75});
}

void AbilityButton::draw_training(Canvas& canvas) const {
    const auto [key, points] = ability.training;
    if (points > 0) draw_shadowed_text(canvas, to_text(points) + " XP", anchor() + Vec2{0, 29}, points_style, {{0, 1}});
    // The key is cast straight to a character, so its value must be that character's code.
    canvas.text(std::string(1, static_cast<char>(key)), anchor() + Vec2{-70, -66}, key_style);
}

}  // namespace qx
