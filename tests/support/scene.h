#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/game.h"
#include "platform/headless_host.h"

namespace qx {

/// A whole game for a test. It begins in a bare room of 3000 x 3000 with open path grids and no controllers, whose
/// camera shows (0, 0) to (1920, 1080); `enter(rm_arena)` gives a real, empty map instead.
class Scene {
public:
    explicit Scene(std::uint64_t seed = 1);
    /// With other behaviours than the game's, such as inert stand-ins for the neighbours of what is tested.
    explicit Scene(const Catalog& catalog, std::uint64_t seed = 1);

    /// Throws for a kind that cannot be created. Hold a `Ref` to an instance that may be removed in a later frame.
    template <class T = Instance>
    T& create(Kind kind, Vec2 at = {500, 500}) {
        return create_instance(kind, at).as<T>();
    }
    template <class T = Instance>
    T* first(Kind group) const {
        return game.world.first<T>(group);
    }
    int count(Kind group) const { return game.world.count(group); }
    bool alive(Ref ref) const { return game.world.find(ref) != nullptr; }

    void enter(Room room) { game.enter(room); }
    void run(int frames = 1);

    /// The frames it took until `done()` held, or -1 if `limit` were not enough.
    template <class Condition>
    int run_until(Condition done, int limit) {
        for (int frames = 0; frames <= limit; ++frames, run()) {
            if (done()) return frames;
        }
        return -1;
    }

    /// Makes frames last as at this rate, and runs one so that the measured rate and the frame factor say so.
    void set_fps(int rate);

    /// A press of two frames, and one more for the release.
    void tap(Vec2 gui);
    void tap_room(Vec2 point) { tap(game.camera.to_gui(point)); }
    void right_click_room(Vec2 point);
    void drag(Vec2 from_gui, Vec2 to_gui, int frames = 10);
    void key(Key key);

    /// What the current frame draws, in both passes.
    std::vector<std::string> texts() const;
    bool draws(SpriteId sprite) const;

    HeadlessHost host;
    Game game;
    Globals& global = game.global;

private:
    Instance& create_instance(Kind kind, Vec2 at);

    FrameTime time_;
};

}  // namespace qx
