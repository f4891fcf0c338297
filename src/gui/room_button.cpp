/*
 * Passes presses and releases on to the subclass while the button is shown, and refreshes its
 * picture and visibility once a frame.
 */
#include "gui/room_button.h"

#include "model/fonts.h"
#include "model/shadow.h"
#include "model/sounds.h"
#include "runtime/drawing/canvas.h"

namespace qx {

RoomButton::RoomButton(Sheet<2> look) {
    set_look(look);
}

void RoomButton::on_press() {
    // Asks `shown` afresh, since `visible` dates from the last update.
    if (shown()) press();
}

void RoomButton::on_release() {
    if (shown()) release();
}

void RoomButton::on_update() {
    set_image_index(lights_up() && outline().contains(pointer()) ? 1 : 0);
    visible = shown();
}

void RoomButton::click() const {
    audio().play(sd_click);
}

void draw_page_label(Canvas& canvas, std::string_view text, Vec2 at, Vec2 scale) {
    constexpr Vec2 shadow_offset{2, 3};
    // Capitals leave the foot of their line empty.
    at.y += 5 * scale.y;
    // `page_text` takes one factor for both axes, so the scale is replaced afterwards to let the
    // label be stretched.
    TextStyle style = page_text(1);
    style.scale = scale;
    style.colour = Colour::rgb(255, 194, 51);
    draw_shadowed_text(canvas, text, at, style, {shadow_offset});
}

TextStyle page_text(double scale) {
    return {.font = Titlebuttons, .scale = {scale, scale}, .align = Align::centre, .valign = VAlign::middle};
}

}  // namespace qx
