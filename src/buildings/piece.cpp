/*
 * Carries a built piece through its life: it takes health, angle and scale from the build
 * settings, then answers the player's editing. The state in selected runs from idle through chosen
 * to dragged, moved on by timers that a right press starts. Slots not handled here go on to
 * Obstacle, which does the death check.
 */
#include "buildings/piece.h"

#include <utility>

#include "buildings/editing.h"
#include "model/remove_tool.h"

namespace qx {

void Piece::on_create() {
    constexpr double least_health = 100;
    const double health = traits_.health + scale_health();
    // With a health of 1000 and build scales of 0.1 and 0.1 this gives 1200. Scales of -0.5 and
    // -0.5 would leave 0, so the piece gets 100 instead.
    wall_health = above(health, 0) ? health : least_health;
    if (traits_.takes_build_angle) set_image_angle(global().theangle);
    take_build_scale();
    arm(death_check, 1);
    arm(refresh, refresh_period);
    global().dragging = 0;
    if (traits_.clears_spawn) global().spawn = 0;
}

void Piece::on_timer(int slot) {
    switch (slot) {
        case pick:
            // The first right press chooses an idle piece, a second one lifts it, and a piece
            // already dragged ignores both.
            if (selected != editing::dragged) arm(selected == editing::idle ? choose : lift, editing_delay);
            break;
        case choose: selected = editing::chosen; break;
        case lift: start_drag(*this); break;
        case refresh: refresh_look(); break;
        default: Obstacle::on_timer(slot);
    }
}

void Piece::on_pointer_enter() {
    remove_by_sweep(*this);
}

void Piece::on_press() {
    global().spawn = 0;
    if (global().remove) take_down();
}

void Piece::on_right_press() {
    open_build_tools(global());
    arm(pick, 1);
}

void Piece::on_release_anywhere(MouseButton button) {
    if (button == MouseButton::left && selected == editing::dragged) end_drag(*this);
}

void Piece::on_update() {
    if (selected == editing::dragged) {
        // Zoom keeps this offset between -10 and -100, which holds the piece up and to the left of
        // the pointer.
        move_to(pointer() + Vec2{global().zoombuild, global().zoombuild});
    } else if (selected == editing::chosen) {
        turn_if_asked(rotatethis, 90);
        turn_if_asked(rotatethisright, -90);
    }
}

void Piece::on_draw(Canvas& canvas) const {
    draw_editing_marks(canvas);
    draw_self(canvas);
}

void Piece::draw_editing_marks(Canvas& canvas) const {
    if (selected != editing::idle) draw_editing_frame(*this, traits_.frame_reach, canvas);
    if (selected == editing::chosen) {
        draw_hint(on_desktop() ? "Right Click to Drag" : "Double Tap to Drag", 0, canvas);
    }
}

void Piece::refresh_look() {
    if (!traits_.stages) return;
    arm(refresh, refresh_period);
    const DamageStages& stages = *traits_.stages;
    // Heavy damage can pass several stages at once: with limits 800, 600, 400, 200 and 100, a
    // health of 500 leads straight to frame 2. Stages passed are never taken back, even if the
    // health rises again.
    while (stages_passed_ < stages.size() && wall_health < stages[stages_passed_]) {
        set_image_index(static_cast<double>(++stages_passed_));
    }
}

void Piece::take_build_scale() {
    if (traits_.scale) set_scale({*traits_.scale + global().xscale, *traits_.scale + global().yscale});
}

void Piece::draw_hint(std::string_view text, int line, Canvas& canvas) const {
    constexpr double line_height = 5;
    draw_editing_hint(text, position() + Vec2{-20, traits_.frame_reach + line_height * (line + 1)}, 0.2, canvas);
}

void Piece::turn_if_asked(bool& request, double degrees) {
    // The request is cleared even if the piece cannot turn, or it would stay pending.
    if (std::exchange(request, false) && traits_.turns) set_image_angle(image_angle() + degrees);
}

}  // namespace qx
