/*
 * Drives a room frame by frame: a step takes in the input, lets the world's instances react and
 * changes the room last, if one was asked for. Entering a room empties the world, resets what
 * belongs to the room and then places and starts the planned instances. Drawing reads this state
 * and records it without altering it. Handlers may ask for a new room at any point in a frame,
 * because the request merely waits in `next_room_`.
 */
#include "runtime/engine/engine.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/drawing/canvas.h"
#include "runtime/rooms/ground.h"
#include "runtime/rooms/room_plan.h"
#include "runtime/world/catalog.h"

namespace qx {

namespace {

[[noreturn]] void reject(Room room, const std::string& fault) {
    throw std::runtime_error("the room " + std::string(room.name) + " " + fault);
}

}  // namespace

Engine::Engine(const Catalog& catalog, Host& outside, std::uint64_t seed)
    : host(outside), random(seed), world(catalog, *this) {}

Engine::~Engine() = default;

void Engine::step(FrameTime time) {
    time_ = time;
    // Cleared first, so that a room change at the end of this step leaves the flag set for whoever
    // reads it afterwards.
    loaded_ = false;
    input.begin_frame(time.seconds);
    audio.advance(time.seconds);
    // Runs before the instances do, so particles that they add in this frame are first drawn where
    // they were added.
    effects.update();

    world.begin_frame();
    deliver_input();
    world.finish_frame();
    // Must come last: entering clears the room, which would pull the instances from under the
    // loops that deliver input.
    if (next_room_) enter(*next_room_);
}

void Engine::draw(DrawList& list) const {
    Canvas canvas(list);
    canvas.begin_frame(camera, background_);
    if (ground_) ground_->draw(canvas, canvas.view());
    world.draw(canvas);
    effects.draw(canvas);
    canvas.begin_gui();
    for (const Instance& instance : world.listeners(Hook::draw_gui)) instance.on_draw_gui(canvas);
}

// Instances under the pointer hear of a press or release before the listeners that hear of it
// anywhere.
void Engine::deliver_input() {
    deliver_keys();
    deliver_pointer();
    deliver_anywhere(&Input::pressed, Hook::press_anywhere, &Instance::on_press_anywhere);
    deliver_gestures();
    deliver_anywhere(&Input::released, Hook::release_anywhere, &Instance::on_release_anywhere);
}

void Engine::deliver_keys() {
    for (const Key key : input.keys_pressed()) {
        for (Instance& instance : world.listeners(Hook::key)) instance.on_key(key);
    }
}

void Engine::deliver_anywhere(bool (Input::*happened)(MouseButton) const, Hook hook,
                              void (Instance::*handler)(MouseButton)) {
    for (const MouseButton button : {MouseButton::left, MouseButton::right}) {
        if (!(input.*happened)(button)) continue;
        for (Instance& instance : world.listeners(hook)) (instance.*handler)(button);
    }
}

void Engine::deliver_gestures() {
    for (const Gesture gesture : input.gestures()) {
        if (gesture == Gesture::tap) {
            for (Instance& instance : world.listeners(Hook::tap)) instance.on_tap();
        } else {
            for (Instance& instance : world.listeners(Hook::gesture)) instance.on_gesture(gesture);
        }
    }
}

void Engine::deliver_pointer() {
    // The old list is kept for comparison while `hovered_` is rebuilt, so an instance that the
    // pointer leaves and finds again is entered anew.
    const std::vector<Ref> hovered_before = std::exchange(hovered_, {});
    for (Instance* instance : under_pointer()) {
        hovered_.push_back(instance->ref());
        const auto deliver = [instance](bool happened, void (Instance::*handler)()) {
            // Checked before each call, since the list was gathered before any handler ran: an
            // earlier handler, of this instance or another, may have removed it.
            if (happened && !instance->removed()) (instance->*handler)();
        };
        // The binary search needs the old refs in order, which holds because `under_pointer` sorts
        // by id.
        deliver(!std::ranges::binary_search(hovered_before, instance->ref()), &Instance::on_pointer_enter);
        deliver(input.pressed(), &Instance::on_press);
        deliver(input.pressed(MouseButton::right), &Instance::on_right_press);
        deliver(input.held(), &Instance::on_hold);
        deliver(input.released(), &Instance::on_release);
    }
}

std::vector<Instance*> Engine::under_pointer() const {
    const Vec2 point = pointer_in_room();
    std::vector<Instance*> under;
    for (const Kind family : world.catalog().pointer_families()) {
        if (world.exists(family)) world.census().gather(family, Box::around(point, {}), under);
    }
    // The box query only narrows the choice; the outline decides whether the point really hits.
    std::erase_if(under, [&](const Instance* each) { return !each->has_shape() || !each->outline().contains(point); });
    std::ranges::sort(under, {}, &Instance::id);
    return under;
}

void Engine::enter(Room room) {
    enter(room, plan_of(room));
}

// All the room's state is set before anything is placed, so that creation code sees the new room,
// camera and size.
void Engine::enter(Room room, const RoomPlan& plan) {
    world.clear_room();
    world.resize(plan.size);
    effects.clear();
    room_ = room;
    // Reset before the instances are created, so that a `go_to` from a creation handler survives
    // and takes effect at the end of the next step.
    next_room_.reset();
    background_ = plan.background;
    ground_ = plan.ground;
    camera = room_camera;
    // Creation code sees a nominal frame, 1/60 of a second, rather than the time measured in the
    // old room.
    time_ = {};
    note_loading();
    place_all(plan.placements);
}

void Engine::place_all(const std::vector<Placement>& placements) {
    // All stand before any is created, so that creation finds the whole room.
    std::vector<Instance*> placed;
    placed.reserve(placements.size());
    for (const Placement& placement : placements) placed.push_back(place(placement));
    for (std::size_t each = 0; each < placed.size(); ++each) {
        // Entries match the placements by index, so a skipped one stays as null. A creation
        // handler may also have removed an instance that was still waiting for its own.
        if (placed[each] != nullptr && !placed[each]->removed()) start(*placed[each], placements[each]);
    }
}

Instance* Engine::place(const Placement& placement) {
    const Kind kind = world.kinds().find(placement.kind);
    if (kind == no_kind) reject(room_, "holds the unknown kind " + placement.kind);
    // A persistent instance that is already there is kept as it is: the placement neither moves it
    // nor applies its overrides.
    if (world.catalog()[kind].persistent && world.exists(kind)) return nullptr;
    // An empty layer name falls back to the kind's own layer, so only a name that was given can
    // fail the lookup.
    const auto layer = placement.layer.empty() ? world.kinds()[kind].layer : find_layer(placement.layer);
    if (!layer) reject(room_, "has the unknown layer " + placement.layer);

    Instance* instance = world.allocate({kind, placement.position, *layer, Origin::room});
    if (instance == nullptr) return nullptr;
    instance->set_image_angle(placement.angle);
    instance->set_scale(placement.scale);
    return instance;
}

void Engine::start(Instance& instance, const Placement& placement) const {
    instance.on_create();
    // Overrides follow creation, so that the room's values win over those that `on_create` sets.
    for (const auto& [name, value] : placement.overrides) {
        if (!instance.set_field(name, value)) reject(room_, "sets the unknown field " + name + " of " + placement.kind);
    }
}

}  // namespace qx
