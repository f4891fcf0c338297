#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/audio/audio.h"
#include "runtime/drawing/camera.h"
#include "runtime/drawing/particles.h"
#include "runtime/host.h"
#include "runtime/input/input.h"
#include "runtime/random.h"
#include "runtime/world/world.h"

namespace qx {

class Ground;
struct DrawList;
struct Placement;
struct RoomPlan;

/// A map or a screen.
struct Room {
    std::string_view name;

    constexpr bool operator==(const Room&) const = default;
};

/// What the clock says of a frame.
struct FrameTime {
    static constexpr int nominal_rate = 60;

    double seconds = 1.0 / nominal_rate;  ///< since the previous one
    int rate = nominal_rate;              ///< measured, in frames a second
};

/// Runs one room at a time, frame by frame, and holds the services that its instances use.
class Engine {
public:
    Engine(const Catalog& catalog, Host& outside, std::uint64_t seed);
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs a frame up to and including the room change.
    void step(FrameTime time = {});
    /// Records the picture. It changes nothing in the game, so a frame may go undrawn.
    void draw(DrawList& list) const;

    Room room() const { return room_; }
    /// Changes the room when this frame ends. The last request wins.
    void go_to(Room room) { next_room_ = room; }
    /// Changes the room at once; not for use within a frame.
    void enter(Room room);
    void enter(Room room, const RoomPlan& plan);

    const FrameTime& frame_time() const { return time_; }
    /// Says that this frame has loaded something, which the clock is not to count.
    void note_loading() { loaded_ = true; }
    bool frame_has_loaded() const { return loaded_; }

    Vec2 pointer_in_room() const { return camera.to_room(input.pointer()); }

    Host& host;
    Input input;
    Audio audio;
    Random random;
    Camera camera;
    Camera room_camera;  ///< what `camera` is when a room starts
    Particles effects;   ///< drawn above all instances
    World world;

protected:
    virtual RoomPlan plan_of(Room room) const = 0;
    virtual std::optional<Layer> find_layer(std::string_view name) const = 0;

private:
    void deliver_input();
    void deliver_keys();
    void deliver_pointer();
    /// Tells the listeners of `hook` of each button for which `happened` holds.
    void deliver_anywhere(bool (Input::*happened)(MouseButton) const, Hook hook,
                          void (Instance::*handler)(MouseButton));
    void deliver_gestures();
    std::vector<Instance*> under_pointer() const;
    void place_all(const std::vector<Placement>& placements);
    Instance* place(const Placement& placement);
    /// Runs the creation of a placed instance, then the room's overrides of its fields.
    void start(Instance& instance, const Placement& placement) const;

    Room room_;
    std::optional<Room> next_room_;
    Colour background_;
    std::shared_ptr<const Ground> ground_;
    FrameTime time_;
    bool loaded_ = false;
    std::vector<Ref> hovered_;  ///< under the pointer in the last frame, in creation order
};

}  // namespace qx
