#pragma once

#include <gtest/gtest.h>

#include "model/zombie_record.h"
#include "support/scene.h"

namespace qx {

/// A scene in which only zombies and effects act. Humans, markers, walls and vehicles are inert boxes.
class Pen : public Scene {
public:
    explicit Pen(std::uint64_t seed = 1);

    ZombieRecord& zombie(Kind kind = kind::zombie, Vec2 at = {500, 500}) { return create<ZombieRecord>(kind, at); }
    /// A human with the aggro marker that it would have dropped.
    Instance& prey(Vec2 at);
    /// Lets `shot` touch the zombie for one frame, and tells whether it flew on.
    bool strike(const Instance& zombie, Kind shot);
    /// Runs while holding `zombie` where it stands.
    void run_pinned(Instance& zombie, int frames);
};

}  // namespace qx
