#pragma once

#include <gtest/gtest.h>

#include "model/vehicle_record.h"
#include "model/zombie_record.h"
#include "support/scene.h"

namespace qx {

/// A bare room with the few moves that tests of vehicles and emplacements keep making.
class Yard : public Scene {
public:
    static constexpr Vec2 spot{500, 500};

    Yard() { global.zombiespeed = 0; }

    /// A new vehicle, once its timers have started.
    VehicleRecord& park(Kind kind) {
        auto& vehicle = create<VehicleRecord>(kind, spot);
        run(30);
        return vehicle;
    }

    /// A zombie that outlasts any fire.
    Instance& target(Vec2 at) {
        auto& zombie = dummy(kind::zombie, at).as<ZombieRecord>();
        zombie.zombie_health = 1e6;
        return zombie;
    }

    /// Selects it with a press and taps `goal`.
    void send(const Instance& vehicle, Vec2 goal) {
        tap_room(vehicle.position());
        run(30);
        global.selected = true;
        tap_room(goal);
    }

    /// Counts the projectiles fired in the next frames, and takes each away before it can hit anything.
    int shots(Kind projectile, int frames) {
        int fired = 0;
        while (frames-- > 0) {
            run();
            fired += count(projectile);
            game.world.destroy_all(projectile);
        }
        return fired;
    }

    /// A wall across the way from `spot` to the right.
    Instance& wall_at(double x) { return create(kind::brickvertical, {x, spot.y}); }
};

}  // namespace qx
