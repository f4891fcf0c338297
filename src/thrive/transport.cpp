/*
 * Runs a vehicle that takes units on board. Contact with a kind listed in `boarding_table` adds
 * one to that row's global count and to `occupied`, then destroys the unit. Once `takeoff` is set,
 * such contact changes nothing. Drawing puts the prompts and the tally over the airframe.
 */
#include "thrive/transport.h"

#include <utility>

#include "gui/styles.h"
#include "model/boarding.h"
#include "model/footing.h"
#include "model/shadow.h"
#include "model/soundtrack.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/contacts.h"

namespace qx {

Transport::Transport() {
    set_look(spr_chinook);
    VehicleHP = 0;
    worn_by_zombies = false;
}

void Transport::contacts(Contacts& on) {
    for (const BoardingRow& row : boarding_table) on(row.kind, &Transport::board, row);
    on(kind::furnitureP, &Transport::push_aside);
}

void Transport::board(Instance& unit, const BoardingRow& row) {
    if (takeoff) return;
    ++(global().*row.count);
    ++occupied;
    unit.destroy();
}

void Transport::push_aside(Instance& piece) {
    // Furniture is pushed only while the airframe is below full height; once up, it passes over.
    if (!airframe.at_full_height()) shove(*this, piece);
}

void Transport::sound_take_off() {
    // The exchange reads and clears `playonce` in one step, so a second call stays silent.
    if (std::exchange(playonce, false)) audio().play(sd_chinooktakeoff);
}

void Transport::end_the_stay() {
    takeoff = true;
    stop_map_music(audio());
}

void Transport::on_draw(Canvas& canvas) const {
    constexpr Colour yellow = Colour::rgb(250, 255, 0);
    airframe.draw(canvas);
    if (enable && !takeoff) write(canvas, "Place hero into Chinook to take off", 50, 0.5);
    write(canvas, to_text(occupied), 20, 1, yellow);
    // The tally above is drawn even at 0, but the reset hint needs at least one passenger.
    if (!enable || occupied == 0) return;
    write(canvas, on_desktop() ? "Right Click to reset units" : "Double Click to reset units", 0, 1);
}

void Transport::write(Canvas& canvas, std::string_view text, double rise, double size, Colour tint) const {
    const Vec2 at = position() - Vec2{0, rise};
    TextStyle style = text_style::centred(size, size);
    style.colour = tint;
    // It may stand on any ground, the palest included.
    draw_shadowed_text(canvas, text, at, style, {{size, size}});
}

}  // namespace qx
