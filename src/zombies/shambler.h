#pragma once

#include "zombies/undead.h"

namespace qx {

class ObstacleRecord;
class VehicleRecord;

/// Undead that move about, and so bump into humans, walls and vehicles. It has no will of its own.
class Shambler : public Undead {
public:
    static void contacts(Contacts& on);

    /// A subclass passes on the slots that it does not use itself.
    void on_timer(int slot) override;
    void on_hold() override;

protected:
    enum BumpTimer { allow_turn = 5, release = 10 };

    /// How fast an SMG round pushes it back.
    static constexpr double reeling_speed = -0.01;

    void reel() override;
    void stop_to_bite();
    void meet_block(ObstacleRecord& block);
    /// Whether it turned.
    bool rebound(const Instance& border);

    bool zombiestopmoving = false;  ///< held: the update leaves its speed alone

private:
    void meet_border(Instance& border);
    void meet_door(Instance& door);
    void stop_at(const Instance& obstacle);
    bool turn_by(Range degrees);

    void meet_vehicle(VehicleRecord& vehicle);
    void trade_blows(VehicleRecord& vehicle);
    void give_way(const VehicleRecord& vehicle);
};

}  // namespace qx
