/*
 * Owns the instances of a room and runs their part of each frame. A new instance gets a slot and
 * an id, then enters the census and the rosters that decide who is drawn and whose handlers run.
 * The engine calls begin_frame for early listeners and timers, then finish_frame for updates,
 * motion, room-edge reports and contacts. Removal takes an instance off the lists at once but
 * destroys it only in the closing sweep, so a handler that is still running keeps a valid object.
 */
#include "runtime/world/world.h"

#include <algorithm>
#include <utility>

#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"
#include "runtime/world/contact_finder.h"

namespace qx {

// Members are initialised in the order the class declares them: kinds_ before census_ and census_
// before contacts_, as each needs the one before it.
World::World(const Catalog& catalog, Engine& engine)
    : catalog_(catalog),
      kinds_(catalog.kinds()),
      engine_(engine),
      census_(kinds_),
      contacts_(std::make_unique<ContactFinder>(catalog, census_)) {}

World::~World() = default;

Instance* World::create(const Arrival& arrival) {
    Instance* instance = allocate(arrival);
    if (instance != nullptr) instance->on_create();
    return instance;
}

void World::arm_all(Kind group, int slot, double delay) const {
    for (Instance& member : all(group)) member.arm(slot, delay);
}

void World::destroy_all(Kind group) const {
    for (Instance& member : all(group)) member.destroy();
}

Instance* World::allocate(const Arrival& arrival) {
    if (!catalog_.can_create(arrival.kind)) return nullptr;
    const Behaviour& behaviour = catalog_[arrival.kind];
    Instance& instance = occupy_slot(behaviour.make());
    instance.kind_ = arrival.kind;
    instance.layer_ = arrival.layer;
    instance.origin_ = arrival.origin;
    instance.position_ = arrival.position;
    // The constructor ran without a world and so stamped frame 0. Left at that, an instance made
    // at frame 600 would start with 600 frames of animation behind it.
    instance.image_set_at_ = frame_;
    instance.watches_room_edge_ = behaviour.hooks.has(Hook::outside_room);
    // Comes after the fields are filled, because the rosters are chosen by kind and layer and the
    // room-edge check reads the position.
    enlist(instance);
    return &instance;
}

void World::remove(Instance& instance) {
    if (instance.removed()) return;
    instance.removed_ = true;
    delist(instance);
    motion_.drop(instance);
    vacate_slot(instance.ref().slot);
}

Instance& World::occupy_slot(std::unique_ptr<Instance> made) {
    if (free_slots_.empty()) {
        free_slots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    // Ids start at 1, so 0 marks an empty slot. A slot that is used again gets a new id, which
    // makes find return null for refs to its former holder.
    const Ref ref{++last_id_, free_slots_.back()};
    free_slots_.pop_back();
    slots_[ref.slot] = {ref.id, std::move(made)};
    Instance& instance = *slots_[ref.slot].instance;
    instance.world_ = this;
    instance.ref_ = ref;
    return instance;
}

void World::vacate_slot(std::uint32_t slot) {
    // The instance lives on to the end of the frame, since the handler that removed it may still be running.
    removed_.push_back(std::exchange(slots_[slot], {}).instance);
    free_slots_.push_back(slot);
}

template <class Visit>
void World::for_each_roster(const Instance& instance, Visit visit) {
    visit(everyone_);
    visit(drawn_with(instance));
    const Hooks hooks = catalog_[instance.kind()].hooks;
    for (std::size_t hook = 0; hook < hook_count; ++hook) {
        if (hooks.has(static_cast<Hook>(hook))) visit(hooked_[hook]);
    }
}

void World::enlist(Instance& instance) {
    census_.add(instance);
    for_each_roster(instance, [&](Roster& roster) { roster.add(instance); });
    watch_room_edge(instance);
}

void World::delist(const Instance& instance) {
    census_.drop(instance);
    for_each_roster(instance, [&](Roster& roster) { roster.drop(instance); });
}

Roster& World::drawn_with(const Instance& instance) {
    // A layer fixed by the kind wins over the instance's own.
    return layers_[static_cast<std::size_t>(catalog_[instance.kind()].drawn_on.value_or(instance.layer()))];
}

void World::change_layer(Instance& instance, Layer layer) {
    if (instance.removed() || layer == instance.layer()) return;
    // The old roster is looked up through the current layer, so the drop has to come before the
    // layer changes.
    drawn_with(instance).drop(instance);
    instance.layer_ = layer;
    drawn_with(instance).add(instance);
}

void World::note_reshaped(Instance& instance) {
    if (instance.removed()) return;
    census_.note_reshaped(instance);
    watch_room_edge(instance);
}

void World::begin_frame() {
    ++frame_;
    for (Instance& instance : listeners(Hook::begin_update)) instance.on_begin_update();
    timers_.fire(*this);
}

void World::finish_frame() {
    for (Instance& instance : listeners(Hook::update)) instance.on_update();
    // Motion comes before the edge reports and the contacts, so that both work on this frame's
    // final movement.
    motion_.step();
    report_outsiders();
    contacts_->run();
    for (Instance& instance : listeners(Hook::end_update)) instance.on_end_update();
    sweep();
}

void World::report_outsiders() {
    // The list is emptied first, so instances that leave the room during these handlers are kept
    // for the next frame.
    std::vector<Ref> suspects = std::exchange(outside_, {});
    std::ranges::sort(suspects);
    for (const Ref ref : suspects) {
        Instance* instance = find(ref);
        if (instance == nullptr) continue;
        // Clearing the flag and checking again filters out those that have come back. One that is
        // still outside is listed anew, and so is told again in each frame until it returns or is
        // removed.
        instance->listed_outside_ = false;
        watch_room_edge(*instance);
        if (instance->listed_outside_) instance->on_outside_room();
    }
}

void World::sweep() {
    if (removed_.empty()) return;
    removed_.clear();
    census_.tidy();
    everyone_.tidy();
    for (Roster& roster : hooked_) roster.tidy();
    for (Roster& roster : layers_) roster.tidy();
}

void World::clear_room() {
    census_.drop_indexes();
    for (Instance& instance : everyone_.walk()) {
        if (!catalog_[instance.kind()].persistent) remove(instance);
    }
    sweep();
}

void World::resize(Vec2 room_size) {
    area_ = Box::between({}, room_size);
    census_.resize(room_size);
}

void World::draw(Canvas& canvas) const {
    for (const Roster& layer : layers_) {
        for (const Instance& instance : layer.walk()) {
            if (instance.visible) instance.on_draw(canvas);
        }
        // Called for empty layers too, so the canvas gets one call for each possible layer.
        canvas.end_layer();
    }
}

}  // namespace qx
