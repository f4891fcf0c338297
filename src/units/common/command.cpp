/*
 * Carries out the player's orders for the unit that owns the `Command`. A press clears the old
 * selection and arms the select timer; an order stores `target` and starts a path. After that
 * `note_arrival` and `keep_pace` govern the walk through `patrolling_` and `stophere_`, which each
 * new order resets. The drawing methods add the name, the selection ring and the bars.
 */
#include "units/common/command.h"

#include "model/fonts.h"
#include "model/operations.h"
#include "model/shadow.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"

namespace qx::units {

void walk(Actor& walker, Vec2 goal, double pace, PathEnd end) {
    // Without a grid for people the call does nothing, and the walker keeps whatever path he has.
    if (const auto& grid = walker.global().people_grid) walker.walk_to(*grid, goal, pace, end);
}

bool Command::press() {
    if (!traits_.pressed_through_hud && !owner_.global().Placeobject) return false;
    deselect_units(owner_.game());
    owner_.global().spawn = 0;
    owner_.arm(select_timer, 7);
    return true;
}

void Command::select() {
    owner_.selected = 1;
    owner_.global().selected = true;
    if (traits_.hides_hazmat_buttons) owner_.global().showcode = false;
}

bool Command::take_order() {
    const Globals& global = owner_.global();
    if (!owner_.selected || !global.Placeobject || global.pause) return false;

    target = owner_.pointer();
    if (global.patrolmode) {
        walk(owner_, target, traits_.patrols_by_frame_factor ? path_pace(global) : global.movementspeed,
             PathEnd::turn_back);
        patrolmodeoff(owner_.game(), 30);
    } else {
        // When `global.selected` is off, each unit gets its own random point around the pointer,
        // so a group spreads out. `target` stays the pointer itself, so arrival is measured from
        // there and not from the scattered goal.
        const Vec2 goal = global.selected ? target : owner_.random().point(Box::around(target, traits_.jitter));
        walk(owner_, goal, global.movementspeed);
    }
    stophere_ = false;
    patrolling_ = global.patrolmode;
    owner_.world().create(kind::movehere, target);
    return true;
}

void Command::keep_pace(double pace) {
    if (!owner_.on_path()) return;
    const Globals& global = owner_.global();
    if (global.pause) {
        owner_.path_speed = 0;
    } else if (!patrolling_ && !stophere_) {
        owner_.path_speed = pace;
    } else if (held_by_pause_) {
        owner_.path_speed = global.movementspeed;
    }
    held_by_pause_ = global.pause;
}

bool Command::note_arrival() {
    // A patrol never arrives, as it turns back at the end of its path.
    const bool arrived = !patrolling_ && owner_.distance_to(target) < traits_.arrives_within;
    if (arrived) stophere_ = true;
    return arrived;
}

void Command::take_name() {
    if (owner_.selected && owner_.global().keyboard) message = owner_.input().typed_text();
}

void Command::draw_name(Canvas& canvas) const {
    const NameLabel& label = traits_.label;
    if (message.empty() || owner_.global().performanceboost) return;
    if (!label.at_any_zoom && owner_.global().zoomed_out()) return;

    const Vec2 at = owner_.position() - Vec2{1, label.rise};
    TextStyle style{
        .font = GUImenu, .scale = {label.scale, label.scale}, .colour = colour::black, .align = Align::centre};
    canvas.label(message, at, style);
    // The white copy goes over the black one, shifted by 0.2, so the black shows as a shadow and
    // the name stays legible on light ground.
    style.colour = colour::white;
    canvas.label(message, at - Vec2{0.2, 0.2}, style);
}

void Command::draw_selection(Canvas& canvas, double bar_length) const {
    const Globals& global = owner_.global();
    canvas.sprite(spr_selection, owner_.position(),
                  {.scale = {global.selectionsizeX, global.selectionsizeY}, .colour = traits_.ring});
    draw_bar(canvas, 8, bar_length, traits_.bar);
}

void Command::draw_bar(Canvas& canvas, double rise, double length, Colour colour) const {
    // The bar is drawn about its middle, so one of negative length would seem to fill again.
    if (length <= 0) return;
    canvas.sprite(spr_healthbar, owner_.position() - Vec2{0, rise}, {.scale = {length, 0.4}, .colour = colour});
}

}  // namespace qx::units
