#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "runtime/instance/instance.h"
#include "runtime/instance/roster.h"
#include "runtime/search/census.h"
#include "runtime/world/hooks.h"
#include "runtime/world/motion.h"
#include "runtime/world/timer_wheel.h"

namespace qx {

class Catalog;
class ContactFinder;
class Engine;

/// How an instance enters the world.
struct Arrival {
    Kind kind;
    Vec2 position;
    Layer layer;
    Origin origin = Origin::play;
};

/// The instances of the current room. It owns them, and runs their share of each frame for the engine.
class World {
public:
    World(const Catalog& catalog, Engine& engine);
    ~World();

    Engine& engine() const { return engine_; }
    const Catalog& catalog() const { return catalog_; }
    const KindTree& kinds() const { return kinds_; }
    const Census& census() const { return census_; }
    Frame frame() const { return frame_; }
    Box area() const { return area_; }  ///< the room

    /// Creates an instance and runs its creation. Null for a kind without a behaviour, such as a mere class.
    /// The instance may have removed itself, but can be written to until the frame ends.
    Instance* create(const Arrival& arrival);
    Instance* create(Kind kind, Vec2 position, Layer layer) { return create({kind, position, layer}); }
    Instance* create(Kind kind, Vec2 position) { return create(kind, position, kinds_[kind].layer); }

    // A group is a kind together with all that count as it.
    int count(Kind group) const { return census_.members(group).size(); }
    bool exists(Kind group) const { return count(group) > 0; }

    /// Oldest first. Those created on the way are not visited, nor are those removed.
    template <class T = Instance>
    Roster::Walk<T> all(Kind group) const {
        return census_.members(group).walk<T>();
    }
    template <class T = Instance>
    T* first(Kind group) const {
        return exists(group) ? &*all<T>(group) : nullptr;
    }
    Instance* find(Ref ref) const {
        return ref.slot < slots_.size() && slots_[ref.slot].id == ref.id ? slots_[ref.slot].instance.get() : nullptr;
    }

    void arm_all(Kind group, int slot, double delay) const;
    void destroy_all(Kind group) const;

private:
    friend class Engine;
    friend class Instance;

    struct Slot {
        std::uint32_t id = 0;
        std::unique_ptr<Instance> instance;
    };

    // For the engine
    Instance* allocate(const Arrival& arrival);
    Roster::Walk<Instance> listeners(Hook hook) const { return hooked_[static_cast<std::size_t>(hook)].walk(); }
    void begin_frame();
    void finish_frame();
    void clear_room();
    void resize(Vec2 room_size);
    void draw(Canvas& canvas) const;

    // For instances
    void remove(Instance& instance);
    void change_layer(Instance& instance, Layer layer);
    void note_moved(Instance& instance) {
        if (instance.removed()) return;
        census_.note_moved(instance);
        watch_room_edge(instance);
    }
    void note_reshaped(Instance& instance);

    Instance& occupy_slot(std::unique_ptr<Instance> made);
    void vacate_slot(std::uint32_t slot);
    /// The rosters other than the census that list the instance: everyone, its layer's and its hooks'.
    template <class Visit>
    void for_each_roster(const Instance& instance, Visit visit);
    void enlist(Instance& instance);
    void delist(const Instance& instance);

    /// Lists an instance whose box has wholly left the room, to be told so once motion is done.
    void watch_room_edge(Instance& instance) {
        if (!instance.watches_room_edge_ || instance.listed_outside_ || instance.bounds().touches(area_)) return;
        instance.listed_outside_ = true;
        outside_.push_back(instance.ref());
    }
    void report_outsiders();
    Roster& drawn_with(const Instance& instance);
    void sweep();

    const Catalog& catalog_;
    const KindTree& kinds_;
    Engine& engine_;
    Frame frame_ = 0;
    Box area_;

    std::uint32_t last_id_ = 0;
    /// Grows a block at a time: doubling one array would copy it whole, and touch as many fresh pages, in the frame
    /// that first outgrew it.
    std::deque<Slot> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::vector<std::unique_ptr<Instance>> removed_;  ///< kept to the end of the frame

    Census census_;
    Roster everyone_;
    std::array<Roster, hook_count> hooked_;
    std::array<Roster, UINT8_MAX + 1> layers_;
    std::vector<Ref> outside_;
    TimerWheel timers_;
    Motion motion_;
    std::unique_ptr<ContactFinder> contacts_;
};

}  // namespace qx
