/*
 * Turns a press into a selection and a later tap into an order, leaving the details of both to the
 * derived class. Two timers link the steps: one completes the selection, and the other lets taps
 * through again.
 */
#include "vehicles/crewed_vehicle.h"

#include "model/operations.h"
#include "model/remove_tool.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/contacts.h"
#include "vehicles/markers.h"

namespace qx {

void CrewedVehicle::contacts(Contacts& on) {
    on(kind::explosionnuke, &CrewedVehicle::take_blast);
}

void CrewedVehicle::on_timer(int slot) {
    // A derived on_timer must pass on the slots it does not handle, or neither wait would ever
    // end.
    if (slot == late_selection) {
        selected = 1;
        global().selected = true;
    } else if (slot == ready_slot_) {
        activatedriving = true;
    }
}

void CrewedVehicle::on_press() {
    global().spawn = 0;
    // This must come before take_selection, or it would undo the selection just made.
    deselect(game(), kind::vehicles);
    take_selection();
    activatedriving = false;
    arm(ready_slot_, 30);
    remove_by_tool(*this);
}

void CrewedVehicle::on_tap() {
    if (selected == 0 || !allowmove || !activatedriving || !manned() || vehicledestroyed || !hears_taps()) return;
    take_order(pointer());
    world().create(kind::movehere, pointer(), layer::UnitSelection_Move_DoNotUse);
}

void CrewedVehicle::claim_selection() {
    deselect(game(), kind::humanPC);
    arm(late_selection, 7);
}

void CrewedVehicle::attract_raiders() const {
    if (manned() && intact()) draw_raider_fire(*this);
}

void CrewedVehicle::draw_health_bar(Canvas& canvas, Colour full) const {
    canvas.bar(Box::between(position() + Vec2{-5, -15}, position() + Vec2{5, -14}), VehicleHP, {.full = full});
}

void CrewedVehicle::draw_ring(Canvas& canvas, double radius, Colour ring) const {
    canvas.ellipse(Box::around(position(), {radius, radius}), {.centre = colour::black, .edge = ring, .outline = true});
}

}  // namespace qx
