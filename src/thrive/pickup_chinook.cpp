/*
 * Runs the way home from a mission. The Chinook settles on a random spot and counts exfiltimer
 * down; at zero on_update enables boarding, and Frank's touch then arms way_home. When that runs
 * out, 600 frames later, fly_home ends the stay, saves and returns to the camp. Meanwhile
 * on_update also watches the global chopperbackup, which the shop sets, and answers it with
 * guards.
 */
#include <utility>

#include "persistence/camp.h"
#include "runtime/world/catalog.h"
#include "thrive/topics.h"
#include "thrive/transport.h"

namespace qx {
namespace {

struct Wait {
    Room map;
    int seconds;
};

// In seconds. A map without a row below, such as rm_camp16, keeps this wait of five minutes.
constexpr int shortest_wait = 300;
constexpr Wait longer_waits[] = {{rm_camptown, 600}, {rm_camplab, 840}, {rm_campnewhudson, 1140}};

constexpr Vec2 guard_posts[] = {{30, 30}, {-30, -30}, {30, -30}, {-30, 30}};

/// Stands somewhere on a mission map and counts down. Then it takes the force aboard, and with Frank flies home.
class PickupChinook final : public Transport {
public:
    static void contacts(Contacts& on) {
        Transport::contacts(on);
        on(kind::block, &PickupChinook::meet_block);
        on(kind::water, &PickupChinook::relocate);
        on(kind::frank, &PickupChinook::meet_frank);
    }

    void on_create() override {
        takeoff = true;
        enable = false;
        airframe.spin(0);
        relocate();
        // The wait is set at frame 30, before the first second is counted at frame 60, so a longer
        // wait loses nothing: 1140 is next 1139.
        arm(countdown, 60);
        arm(set_countdown, 30);
    }

    void on_timer(int slot) override {
        switch (slot) {
            case way_home: return fly_home();
            case spin_up: arm(spin_up, 30); return airframe.spin(1);
            case countdown: return count_down();
            case set_countdown: return take_wait_of_map();
            default: break;
        }
    }

    void on_key(Key pressed) override {
        if (pressed == Key::left) exfiltimer = 0;
    }

    void on_update() override {
        // This holds on every frame until Frank boards. Without the test of allowflight, enable
        // would come back after boarding, and each further touch would arm way_home anew and put
        // off the flight.
        if (exfiltimer <= 0 && !allowflight) {
            enable = true;
            takeoff = false;
        }
        // Reading the flag also clears it, so one request posts one set of four guards.
        if (!std::exchange(global().chopperbackup, false)) return;
        for (const Vec2 post : guard_posts) world().create(kind::heliguardchinook, position() + post, layer::Units);
    }

    void on_draw(Canvas& canvas) const override {
        // Shown in minutes: 300 seconds read as 5. At zero the figure disappears.
        if (exfiltimer > 0) write(canvas, to_text(exfiltimer / 60.0), 50, 0.5);
        Transport::on_draw(canvas);
    }

private:
    enum Timer { way_home = 1, spin_up = 2, countdown = 5, set_countdown = 6 };

    void relocate() { move_to(random().point(world().area().grown(-100))); }

    // Only the first block moves it, whereas water does so each time.
    void meet_block() {
        if (std::exchange(applyonce, false)) relocate();
    }

    void take_wait_of_map() {
        for (const auto& [map, seconds] : longer_waits) {
            if (map == room()) exfiltimer = seconds;
        }
    }

    // The count runs on below zero, which is why the tests ask for zero or less.
    void count_down() {
        --exfiltimer;
        arm(countdown, one_second());
    }

    void meet_frank() {
        if (enable) {
            enable = false;
            allowflight = true;
            arm(way_home, 600);
            arm(spin_up, 30);
        }
        if (exfiltimer <= 0) sound_take_off();
    }

    // The stay ends before the save, so whatever end_the_stay changes is saved with it. In a room
    // that is no mission map nothing happens.
    void fly_home() {
        if (!among(room(), mission_maps)) return;
        end_the_stay();
        progresssave(game());
        resume_camp(game(), 15);
    }

    int exfiltimer = shortest_wait;
    bool allowflight = false;  ///< Frank has boarded
    bool applyonce = true;     ///< it may yet move off a building
};

}  // namespace

void add_pickup_chinook(Catalog& catalog) {
    catalog.add<PickupChinook>(kind::chinookexfileave);
}

}  // namespace qx
