/*
 * Turns a shot into instances and sound. A volley creates an optional flash and then its
 * projectiles at the shooter's place, and a report plays the sound in view and sets its gain by
 * zoom.
 */
#include "units/common/weapon.h"

#include "model/actor.h"

namespace qx::units {
namespace {

Instance* launch(const Actor& shooter, Kind made, double spread) {
    Instance* launched = shooter.create_here(made, layer::depth500);
    if (launched != nullptr) {
        launched->set_image_angle(shooter.direction());
        // The picture keeps the exact heading while the path strays: heading 90 with spread 2
        // flies between 88 and 92.
        launched->set_direction(shooter.direction() + shooter.random().real(-spread, spread));
    }
    return launched;
}

}  // namespace

void Report::sound_off(const Actor& shooter, bool outside) const {
    constexpr double very_far_zoom = 1.8;

    const Globals& global = shooter.global();
    if (!outside) shooter.audio().play(sound);
    if (outside && !sets_gain_outside) return;
    if (hush == Hush::zoomed_out_or_as_is && about(global.zoom_level, global.zoomlevel)) return;
    const bool hushed = hush == Hush::very_far ? above(global.zoom_level, very_far_zoom) : global.zoomed_out();
    shooter.audio().set_gain(sound, hushed ? hushed_gain : gain);
}

void Volley::loose(const Actor& shooter) const {
    if (flash != no_kind) launch(shooter, flash, flash_spread);
    const double base_speed = speed != nullptr ? shooter.global().*speed : 0;
    for (int fired = 0; fired < count; ++fired) {
        // Creation can yield null; that projectile is skipped and the rest still go.
        if (Instance* shot = launch(shooter, projectile, spread)) {
            shot->set_speed(base_speed + shooter.random().real(extra_speed));
        }
    }
}

}  // namespace qx::units
