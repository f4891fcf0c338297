#pragma once

#include "model/colours.h"
#include "vehicles/ground_vehicle.h"
#include "vehicles/gun.h"

namespace qx {

/// What an armed vehicle has beyond a car's traits.
struct Armament {
    double start_speed = 0.6;
    double speed = 0.7;
    Range gun_period{};
    SpriteId turret{};
    double turret_scale = 0.6;
    Colour ring = colour::ring_green;
};

struct ArmedTraits : GroundTraits {
    Armament arms;
};

/// A ground vehicle with a turret, which fires by itself while the hatch is shut on a crew. Its heading and its angle
/// are the gun's, and the hull has a heading of its own.
class ArmedVehicle : public GroundVehicle {
public:
    explicit ArmedVehicle(const ArmedTraits& row) : GroundVehicle(row), arms(row.arms) {}

    void on_create() override;
    void on_timer(int slot) override;
    void on_update() override;
    void on_draw(Canvas& canvas) const override;

protected:
    static constexpr double gun_range = 300;

    static double muzzle_speed(const Globals& global) { return global.sniperspeed; }

    /// Every `gun_period` frames, whether or not it can fire.
    virtual void work_guns() = 0;
    virtual void draw_hull(Canvas& canvas) const;
    virtual void draw_turret(Canvas& canvas) const;
    void tick() override;
    void take_order(Vec2 point) override;

    /// Fires at the nearest of `group` if it can, and says whether it did. Peace spares all but zombies.
    bool engage(Gun& gun, const Round& round, Kind group, double range = gun_range);
    /// Draws a part over its shadow, which may be that of another picture.
    void draw_part(Canvas& canvas, SpriteId part, SpriteId shadow, Vec2 size, double angle) const;

    Vec2 turret_size() const { return {arms.turret_scale, arms.turret_scale}; }

    const Armament& arms;
    double drivingdirection = 0;  ///< the hull's heading
    bool outside = false;         ///< its shots are not heard
    Ref last_round;

private:
    bool gunner_ready() const { return manned() && shut() && !global().pause; }
    void draw_selection(Canvas& canvas) const;

    bool lineofsight_ = false;
};

}  // namespace qx
