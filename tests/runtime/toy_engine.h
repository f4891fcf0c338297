/*
 * Provides a tiny engine for tests to run on a HeadlessHost. A test passes one Script per kind it
 * needs; ToyEngine registers a Toy for each in the catalog and enters a room. From then on the
 * engine's callbacks on a Toy are forwarded to the functions in its Script, so the test sees what
 * happened and in what order.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/headless_host.h"
#include "runtime/engine/engine.h"
#include "runtime/rooms/room_plan.h"
#include "runtime/world/catalog.h"

// A few kinds of no game at all, whose handlers each test writes for itself.
namespace qx::toy {

// These numbers are positions in the rows of kinds() below, so the two lists must keep the same
// order.
inline constexpr Kind animal{0};
inline constexpr Kind cat{1};
inline constexpr Kind kitten{2};
inline constexpr Kind dog{3};
inline constexpr Kind stone{4};
inline constexpr Kind kept{5};

inline const KindTree& kinds() {
    static constexpr KindRow rows[] = {
        {"animal"}, {"cat", animal, kept}, {"kitten", cat}, {"dog", animal}, {"stone", no_kind, kept}, {"kept"},
    };
    static const KindTree tree{rows};
    return tree;
}

class Toy;

// create and event may be left empty. timer and contact are called unchecked, and an empty
// std::function throws, so a script that starts timers or lists kinds in meets has to supply them.
struct Script {
    Kind kind;
    std::function<void(Toy&)> create{};
    std::function<void(Toy&, int slot)> timer{};
    std::function<void(Toy&, const std::string& event)> event{};
    std::vector<Kind> meets{};
    std::vector<Kind> ignores{};
    std::function<void(Toy&, Instance& other, Kind handler)> contact{};
};

class Toy : public Instance {
public:
    explicit Toy(const Script& script) : script_(script) { set_shape(Shape::upright({10, 10})); }

    static void contacts(Contacts& on, const Script& script) {
        // The group is passed along as well, so contact learns which entry of meets brought it
        // about, whatever the other's own kind.
        for (const Kind group : script.meets) on(group, &Toy::meet, group);
        for (const Kind group : script.ignores) on.ignore(group);
    }

    void on_create() override {
        if (script_.create) script_.create(*this);
    }
    void on_timer(int slot) override { script_.timer(*this, slot); }
    void on_begin_update() override { report("begin"); }
    void on_pointer_enter() override { report("enter"); }
    void on_press() override { report("press"); }
    void on_tap() override { report("tap"); }
    void on_release_anywhere(MouseButton /*button*/) override { report("release"); }
    void on_update() override { report("update"); }
    void on_outside_room() override { report("outside"); }
    void on_end_update() override { report("end"); }

private:
    void meet(Instance& other, Kind handler) { script_.contact(*this, other, handler); }
    void report(const std::string& event) {
        if (script_.event) script_.event(*this, event);
    }

    // Held by reference, so the script has to outlive its toys.
    const Script& script_;
};

// A base of its own, listed before Engine, because bases are built in that order: Engine's
// constructor already takes the catalog and the machine.
struct Parts {
    Catalog catalog{kinds()};
    HeadlessHost machine;
};

class ToyEngine : public Parts, public Engine {
public:
    ToyEngine(std::initializer_list<Script> scripts) : Engine(catalog, machine, 1) {
        // Kinds have to be in the catalog before the room is entered and instances of them are
        // made.
        for (const Script& script : scripts) catalog.add<Toy>(script);
        enter({"yard"});
    }

    Instance& create(Kind kind, Vec2 at = {100, 100}) { return *world.create(kind, at); }
    void run(int frames) {
        while (frames-- > 0) step();
    }

    RoomPlan plan{.size = {1000, 700}};

private:
    // Any room gets the current plan, so a test can alter plan before entering another.
    RoomPlan plan_of(Room /*room*/) const override { return plan; }
    std::optional<Layer> find_layer(std::string_view /*name*/) const override { return std::nullopt; }
};

}  // namespace qx::toy
