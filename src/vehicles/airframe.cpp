#include "vehicles/airframe.h"

#include "model/shadow.h"

namespace qx {

void Airframe::spin(double change) {
    // Any faster and the blades would seem to stand still or to turn backwards.
    constexpr double frames_at_full_rotor = 2.5;
    rotor_ = std::max(snapped(rotor_ + change), 0.0);
    body_.set_image_speed(rotor_ / full_rotor * frames_at_full_rotor);
}

void Airframe::start_aloft() {
    spin(full_rotor - rotor_);
    set_height(full_height);
}

void Airframe::climb() {
    if (spun_up() && !at_full_height()) set_height(height_ + 1);
}

void Airframe::descend() {
    // Also on the ground: one that was saved in flight is loaded with the scale that it had there.
    set_height(std::max(height_ - 1, 0));
}

void Airframe::draw(Canvas& canvas) const {
    draw_shadow(canvas, body_, 3 + 0.2 * height_, 0.5);
    body_.draw_self(canvas);
}

void Airframe::set_height(int height) {
    height_ = height;
    body_.set_scale(1 + 0.0005 * height_);
}

}  // namespace qx
