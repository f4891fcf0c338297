#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/game.h"
#include "platform/headless_host.h"
#include "runtime/drawing/draw_list.h"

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
    /// Creates `kind` anew until one comes out as `wanted`, for kinds that draw by lot or mostly vanish at once.
    template <class T = Instance, class Wanted>
    T& create_until(Kind kind, Vec2 at, Wanted wanted) {
        for (;;) {
            T& made = create<T>(kind, at);
            if (wanted(made)) return made;
            made.destroy();
        }
    }
    /// Creates `kind` to the right of `other`, with exactly `gap` between their boxes; a negative one overlaps.
    template <class T = Instance>
    T& beside(const Instance& other, Kind kind, double gap) {
        T& made = create<T>(kind, other.position());
        made.move_by({other.bounds().right + gap - made.bounds().left, 0});
        return made;
    }
    /// Stops its timers and its motion, so that it does nothing by itself.
    Instance& freeze(Instance& instance);
    /// A new instance that does nothing by itself.
    Instance& dummy(Kind kind, Vec2 at) { return freeze(create(kind, at)); }

    template <class T = Instance>
    T* first(Kind group) const {
        return game.world.first<T>(group);
    }
    int count(Kind group) const { return game.world.count(group); }
    bool alive(Ref ref) const { return game.world.find(ref) != nullptr; }

    void enter(Room room) { game.enter(room); }
    /// With the middle of the view on `centre`.
    void enter(Room room, Vec2 centre);
    /// Enters a room of 3000 x 3000 under the name of `room`, which holds only `placed`, all at `at`.
    void enter_bare(Room room, std::initializer_list<Kind> placed = {}, Vec2 at = {500, 500});
    /// The same, but holding what `layout` places, such as the controllers and the HUD of a mode.
    void enter_bare(Room room, Room layout);
    /// Starts the program as a player does. The frames it took to reach the title, or -1.
    int start();

    void run(int frames = 1);
    /// The frames it took until `done()` held, or -1 if `limit` were not enough.
    template <class Condition>
    int run_until(Condition done, int limit) {
        for (int frames = 0; frames <= limit; ++frames, run()) {
            if (done()) return frames;
        }
        return -1;
    }
    /// The frames until the next one of `kind` is created, or -1.
    int frames_to_next(Kind kind, int limit);
    /// The frames until `instance` is removed, or -1.
    int frames_to_end(const Instance& instance, int limit);

    /// Makes frames last as at this rate, and runs one so that the measured rate and the frame factor say so.
    void set_fps(int rate);

    /// A press of two frames, and one more for the release.
    void tap(Vec2 gui);
    void tap_room(Vec2 point) { tap(game.camera.to_gui(point)); }
    /// Taps the first of `kind`, which stands in the room.
    void click(Kind kind) { tap_room(first(kind)->position()); }
    void right_click_room(Vec2 point);
    void drag(Vec2 from_gui, Vec2 to_gui, int frames = 10);
    void key(Key key);
    /// Where the first GUI button of `kind` is to be pressed.
    Vec2 anchor(Kind button) const;

    /// What the current frame draws.
    DrawList picture() const;
    /// Its texts, in both passes.
    std::vector<std::string> texts() const;
    bool says(std::string_view text) const;
    bool draws(SpriteId sprite) const;

    HeadlessHost host;
    Game game;
    Globals& global = game.global;
    MemoryFiles::Contents& files = host.memory.contents;

private:
    Instance& create_instance(Kind kind, Vec2 at);

    FrameTime time_;
};

inline std::string_view name_of(Kind kind) {
    return kind_tree()[kind].name;
}

}  // namespace qx
