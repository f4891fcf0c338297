/*
 * Picks a unit's sprite in the view tick and paints the unit on each draw call. The tick swaps in
 * a block when zoomed out, if the row has one, and otherwise shows the body at the current
 * animation frame. Painting goes from back to front, so the place of draw_selection in the order
 * decides whether the marks lie under or over the body.
 */
#include "runtime/drawing/canvas.h"
#include "units/common/unit.h"

// How a unit looks.
namespace qx::units {

void Unit::view_tick() {
    note_outside();
    if (traits.look.block && global().zoomed_out()) {
        set_sprite(traits.look.block, 0);
    } else {
        set_sprite(body_sprite(), animation);
    }
}

SpriteId Unit::body_sprite() const {
    return infected && traits.look.infected ? traits.look.infected : traits.look.body;
}

void Unit::on_draw(Canvas& canvas) const {
    const Look& look = traits.look;
    if (outside && !look.drawn_outside) return;
    const bool marked = selected && traits.control == Control::full && (look.marks_when_far || !global().zoomed_out());

    command.draw_name(canvas);
    draw_healing_line(canvas);
    if (marked && !look.marks_over_body) draw_selection(canvas);
    draw_self(canvas);
    if (marked && look.marks_over_body) draw_selection(canvas);
}

void Unit::draw_healing_line(Canvas& canvas) const {
    if (traits.health.heal_cap == 0 || global().zoomed_out()) return;
    if (const Instance* medic = treating_medic()) {
        canvas.line(position() - Vec2{1, 1}, medic->position() - Vec2{1, 1}, {.colour = Colour::rgb(29, 255, 0)});
    }
}

void Unit::draw_selection(Canvas& canvas) const {
    // The default divisor is half of full health, so 300 of 300 gives 300 / 150 = 2.
    command.draw_selection(canvas, human_hp / traits.health.bar_divisor);
    if (weapon().magazine.rounds > 0 && bullets == 0) draw_reload_bar(canvas);
}

void Unit::draw_reload_bar(Canvas& canvas) const {
    // Doubling makes a percentage of a reload that ends at 50: progress 25 gives 50.
    draw_reload_gauge(canvas, {-2, -7, 2, -6.8}, reload * 2);
}

void Unit::draw_reload_gauge(Canvas& canvas, const Box& offsets, double percent) const {
    constexpr Colour grey = Colour::rgb(91, 91, 91);
    const Vec2 corner = position() + offsets.top_left();
    canvas.bar(Box::between(corner, corner + offsets.size()), percent, {.empty = grey, .full = grey});
}

}  // namespace qx::units
