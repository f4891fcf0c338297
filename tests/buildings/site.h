#pragma once

#include <gtest/gtest.h>

#include "model/obstacle_record.h"
#include "support/scene.h"

namespace qx {

inline constexpr Vec2 spot{500, 500};

/// A scene in which structures are built and put to the test.
class Site : public Scene {
public:
    ObstacleRecord& build(Kind kind, Vec2 at = spot) { return create<ObstacleRecord>(kind, at); }

    /// Runs frames in each of which a fresh `visitor` stands at `at`, so that what it does by itself plays no part.
    void visit(Kind visitor, int frames = 1, Vec2 at = spot) {
        while (frames-- > 0) {
            const Ref ref = create(visitor, at).ref();
            run();
            if (Instance* left = game.world.find(ref)) left->destroy();
        }
    }

    void point_at(Vec2 point) { game.input.move_pointer(game.camera.to_gui(point)); }

    /// Right-clicks a piece and waits for that to take effect.
    void pick(const Instance& piece) {
        right_click_room(piece.position());
        run(8);
    }
};

}  // namespace qx
