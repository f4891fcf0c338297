#pragma once

#include <gmock/gmock.h>

#include "model/human_record.h"
#include "model/zombie_record.h"
#include "support/scene.h"

namespace qx {

/// Roduza in rooms that have the name of a real one, but hold only what a test puts there.
class Field : public testing::Test, public Scene {
protected:
    Field() { global.thrive = true; }

    /// With all that it holds at (1000, 1000).
    void enter_bare(Room room, std::initializer_list<Kind> placed = {}) {
        Scene::enter_bare(room, placed, {1000, 1000});
    }

    /// For a kind of which most vanish at creation.
    Instance& create_kept(Kind kind, Vec2 at = {500, 500}) {
        return create_until(kind, at, [](const Instance& made) { return !made.removed(); });
    }

    /// A zombie that stays where it is and outlasts any test.
    void post_zombie(Vec2 at) {
        auto& nest = create<ZombieRecord>(kind::spawnerzombie, at);
        nest.zombie_health = 1e9;
        nest.stop(0);
    }
};

}  // namespace qx
