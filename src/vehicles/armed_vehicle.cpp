/*
 * Moves, aims and draws a crewed vehicle with a turret. An order puts it on a path, on_update sets
 * its speed, and a timer of its own looks for zombies and then works the guns, which fire through
 * engage. The instance's direction belongs to the turret, so the hull's heading is kept apart in
 * drivingdirection.
 */
#include "vehicles/armed_vehicle.h"

#include "model/sprites.h"
#include "runtime/drawing/canvas.h"

namespace qx {

void ArmedVehicle::on_create() {
    GroundVehicle::on_create();
    drivingdirection = direction();
    arm(gun_timer, first_tick);
}

void ArmedVehicle::on_timer(int slot) {
    if (slot != gun_timer) return GroundVehicle::on_timer(slot);
    // Rearmed with a fresh draw before the guns work. The sight is renewed first as well, and tick
    // relies on that result until the next time.
    arm(gun_timer, random().real(arms.gun_period));
    look_for_zombie(*this, lineofsight_);
    work_guns();
}

// The speed is set anew at each update, so after a pause a manned vehicle drives on without a new
// order.
void ArmedVehicle::on_update() {
    if (Driving && global().pause) path_speed = 0;
    if (Driving && !global().pause && manned()) path_speed = arms.speed * global().delta_factor;
    // It keeps its path, and takes it up again when a driver gets in.
    if (!manned() && open()) path_speed = 0;
}

void ArmedVehicle::tick() {
    constexpr double tracking_range = 600;
    // Having left the path is what ends a drive. From then on the turret may follow a zombie,
    // provided the last look had one in sight.
    if (!on_path()) {
        Driving = false;
        if (gunner_ready() && lineofsight_ && nearer_than(kind::zombie, tracking_range)) {
            face_nearest(kind::zombie);
        }
    }
    // Copied just while driving. At a halt face_nearest and engage turn the direction towards a
    // target, and the hull must not turn with it.
    if (Driving) drivingdirection = direction();
    if (break_down_if_spent()) end_path();
    unload();
}

void ArmedVehicle::take_order(Vec2 point) {
    // The starting speed holds until on_update puts arms.speed in its place.
    set_out(global().gridvehicle.get(), point, arms.start_speed * global().delta_factor);
    Driving = true;
}

// A false result means that nothing was turned or fired, so the caller can go on to another group.
bool ArmedVehicle::engage(Gun& gun, const Round& round, Kind group, double range) {
    if (!gun.ready() || !gunner_ready() || (group != kind::zombie && global().peacemode)) return false;
    const Instance* target = target_in_sight(*this, group, range);
    if (target == nullptr) return false;
    face(target->position());
    // When fire gives back null, last_round keeps its earlier value. The result is still true,
    // since the vehicle has already turned to its target.
    if (const Instance* shot = gun.fire(*this, round, *target, !outside)) last_round = shot->ref();
    return true;
}

void ArmedVehicle::on_draw(Canvas& canvas) const {
    draw_hull(canvas);
    if (!vehicledestroyed) draw_turret(canvas);
    if (selected != 0 && intact()) draw_selection(canvas);
}

void ArmedVehicle::draw_hull(Canvas& canvas) const {
    if (intact()) return draw_part(canvas, sprite(), sprite(), scale(), drivingdirection);
    draw_part(canvas, sprite(), traits.looks.broken, scale(), image_angle());
}

void ArmedVehicle::draw_turret(Canvas& canvas) const {
    // On the move its heading is the road's, and only its angle still points at what it last fired on.
    const double angle = shut() && within(kind::zombie, gun_range) ? image_angle() : direction();
    draw_part(canvas, arms.turret, arms.turret, turret_size(), angle);
}

void ArmedVehicle::draw_part(Canvas& canvas, SpriteId part, SpriteId shadow, Vec2 size, double angle) const {
    canvas.sprite(shadow, position() - Vec2{2, 1}, {.scale = size, .angle = angle, .colour = colour::black});
    canvas.sprite(part, position(), {.frame = image_index(), .scale = size, .angle = angle});
}

void ArmedVehicle::draw_selection(Canvas& canvas) const {
    canvas.sprite(spr_vehiclehealthbar, position() - Vec2{0, 14},
                  {.scale = {VehicleHP / (traits.health - 1), 0.3}, .colour = traits.bar});
    draw_ring(canvas, 10, arms.ring);
}

}  // namespace qx
