#pragma once

#include "model/obstacle_record.h"

namespace qx {

class Contacts;

/// What an obstacle loses in each frame of contact.
struct Wear {
    double per_zombie = 3;
    bool despite_setting = false;  ///< zombies wear it even while walls are not destructible
    bool repels = false;           ///< it sends away a zombie that has no human at hand
    Range per_blast{10, 30};
};

/// The wear of a `block` that is no wall.
inline constexpr Wear block_wear{.per_zombie = 2, .despite_setting = true, .repels = true};

/// Something with a `wall_health`: it is worn down, may mend, and goes at a check that finds it spent.
class Obstacle : public ObstacleRecord {
public:
    enum Timer { death_check = 0, regeneration = 9 };

    void on_timer(int slot) override;

    /// The contacts with zombies, blasts and snowballs.
    static void wears(Contacts& on, const Wear& wear = {});
    /// The contacts of a `wallPC` with the shots that it stops.
    static void stops_shots(Contacts& on);
    /// Of those, only a tank's shell.
    static void stops_shells(Contacts& on);

protected:
    /// From now on it slowly mends, up to its present health.
    void start_regenerating();
    /// At each check that finds it spent.
    virtual void collapse() { destroy(); }

private:
    void meet_zombie(Instance& zombie, const Wear& wear);
    void meet_blast(Instance& blast, Range damage);
    void meet_snowball() { wall_health -= 100; }
    void swallow(Instance& bullet) { bullet.destroy(); }
    void burst(Instance& shell, Kind blast);

    double wallsave = 0;
};

}  // namespace qx
