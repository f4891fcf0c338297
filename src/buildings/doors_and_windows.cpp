/*
 * Defines doors, windows and the shards of broken glass, each kind from a constant row or a bare
 * kind. Doors keep a health of their own: contacts lower it, and a timer later notices that it has
 * run out and destroys the door. Windows leave wear and their timer to the base class and only
 * choose what they stop.
 */
#include "buildings/common.h"
#include "buildings/obstacle.h"
#include "buildings/topics.h"
#include "model/remove_tool.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx {

namespace {

struct DoorTraits {
    Kind kind;
    Sheet<2> look;
    // Also how long a door can outlast its health: up to 120 ticks for `doorvertical`.
    int check_period = 25;
    bool worn_by_zombies = true;
    bool hides_out_of_view = false;
};

class Door : public ObstacleRecord {
public:
    explicit Door(const DoorTraits& traits) : traits_(traits) { set_look(traits.look); }

    static void contacts(Contacts& on, const DoorTraits& traits) {
        // A door without this flag takes no harm from zombies, but a blast still wears it down.
        if (traits.worn_by_zombies) on(kind::zombie, &Door::meet_zombie);
        on(kind::explosionnuke, &Door::meet_blast);
    }

    void on_create() override {
        wall_health = 100;
        // The first check comes after 25 ticks for every door; the period in the row counts from
        // then on.
        arm(death_check, 25);
        arm(swing, swing_period);
    }

    void on_timer(int slot) override {
        // Whatever is not the check is taken for the swing, so a third timer would need a branch
        // of its own.
        if (slot == death_check) return check();
        arm(swing, swing_period);
        swing_door(*this);
    }

    void on_hold() override { remove_by_tool(*this); }

private:
    enum Timer { death_check = 0, swing = 1 };
    static constexpr int swing_period = 30;

    void check() {
        arm(death_check, traits_.check_period);
        if (traits_.hides_out_of_view) visible = in_view();
        if (door_health <= 0) destroy();
    }

    // Neither asks whether walls are destructible.
    void meet_zombie() { --door_health; }
    // Takes up to 50 at a contact, so a fresh door with 100 withstands at least one.
    void meet_blast() { door_health -= random().real(0.1, 50); }

    const DoorTraits& traits_;
    double door_health = 100;
};

struct WindowTraits {
    Kind kind;
    SpriteId look;
    bool stops_shells = false;
};

class Window : public Obstacle {
public:
    explicit Window(const WindowTraits& traits) { set_look(traits.look); }

    static void contacts(Contacts& on, const WindowTraits& traits) {
        wears(on);
        if (traits.stops_shells) stops_shells(on);
    }

    void on_create() override {
        wall_health = 100;
        // There is no `on_timer` in this class, so the base class answers this slot.
        arm(death_check, 30);
    }

    void on_press() override { global().spawn = 0; }
    void on_hold() override { remove_by_tool_in_free_play(*this); }
};

class Shards : public Actor {
public:
    Shards() { set_look(Sheet<variants>(spr_brokenwindow)); }

    // Chosen once, at creation, from frames 0 to 3, and not changed here afterwards.
    void on_create() override { set_image_index(random().integer(0, variants - 1)); }

private:
    static constexpr int variants = 4;
};

constexpr DoorTraits doors[] = {
    {.kind = kind::door, .look = spr_door},
    {.kind = kind::doorunbreakable, .look = spr_doorunbreakable, .worn_by_zombies = false},
    {.kind = kind::doorvertical, .look = spr_doorvertical, .check_period = 120},
    {.kind = kind::doorhorizontal, .look = spr_doorhorizontal},
    {.kind = kind::door1, .look = spr_door1, .hides_out_of_view = true},
};

constexpr WindowTraits windows[] = {
    {.kind = kind::window, .look = spr_window},
    {.kind = kind::windowvertical1, .look = spr_windowvertical1},
    {.kind = kind::windowhorizontal1, .look = spr_window4, .stops_shells = true},
    {.kind = kind::windowhorizontal, .look = spr_windowhorizontal},
    {.kind = kind::windowvertical, .look = spr_windowvertical},
};

}  // namespace

void add_doors_and_windows(Catalog& catalog) {
    for (const auto& traits : doors) catalog.add<Door>(traits);
    for (const auto& traits : windows) catalog.add<Window>(traits);
    // Shards have no row, so the kind is given directly.
    catalog.add<Shards>(kind::brokenwindow);
}

}  // namespace qx
