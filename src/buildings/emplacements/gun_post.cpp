/*
 * Soldiers who touch the post go aboard until its seats are full, and while manned it can draw
 * raiders and leave a marker for zombies. One timer keeps itself going and looks after the
 * picture, the health and the view state that shooting uses; the remaining slots pass to the
 * subclass through `work`. A newly placed post removes itself when it overlaps a vehicle.
 */
#include "buildings/emplacements/gun_post.h"

#include "model/remove_tool.h"
#include "runtime/world/contacts.h"
#include "vehicles/markers.h"

namespace qx {
namespace {

constexpr int upkeep_timer = 11;
constexpr int upkeep_period = 30;
/// Until `destroyme` has counted this many frames, it gives way to any vehicle or post that it touches.
constexpr int probation = 20;

}  // namespace

GunPost::GunPost(const PostTraits& traits) : traits_(traits), crew_(*this, {&traits.soldiers, 1}, occupy) {
    set_look(traits.look);
}

void GunPost::contacts(Contacts& on) {
    on(kind::military, &GunPost::admit);
    on(kind::vehicles, &GunPost::give_way);
}

void GunPost::on_create() {
    VehicleHP = traits_.health;
    set_scale(traits_.scale);
    // A loaded post starts with its probation already served, so a vehicle standing against it
    // cannot make `give_way` remove it.
    if (origin() == Origin::load) destroyme = probation;
    // The drag that brought it from the palette is over.
    global().dragging = 0;
    global().spawn = 0;
    arm(upkeep_timer, upkeep_period);
}

void GunPost::on_timer(int slot) {
    if (slot == upkeep_timer) return upkeep();
    work(slot);
}

void GunPost::on_press() {
    remove_by_tool(*this);
}

void GunPost::on_right_press() {
    crew_.let_out(kind::military, random().point(traits_.exit));
}

void GunPost::on_update() {
    if (destroyme < probation) ++destroyme;
}

void GunPost::attract_raiders() const {
    if (occupy > 0 && VehicleHP > 0) draw_raider_fire(*this);
}

void GunPost::upkeep() {
    constexpr double zombie_notice = 500;
    arm(upkeep_timer, upkeep_period);
    set_image_index(occupy > 0 ? 1 : 0);
    if (at_most(VehicleHP, 0)) return collapse();
    if (occupy > 0 && nearer_than(kind::zombie, zombie_notice)) keep_marker(*this, kind::attackhumansshadow, 10);
    outside_ = !in_view();
}

void GunPost::collapse() {
    // `let_out` has to lower `occupy` with each call, since nothing else in the loop brings it to
    // zero.
    destroy();
    while (occupy > 0) crew_.let_out(kind::military, random().offset(5));
}

void GunPost::admit(Instance& soldier) {
    if (occupy < traits_.soldiers.count) crew_.board(soldier, kind::military);
}

void GunPost::give_way() {
    if (destroyme < probation) destroy();
}

}  // namespace qx
