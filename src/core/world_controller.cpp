/*
 * Starts a map, then drives its timed state and its general input. Timers open placement, end
 * patrol mode and move the darkness, with dusk and dawn arming each other in turn. Keys and
 * presses mostly set flags in the globals, while placing is passed on to the spawn functions. Each
 * update does either the upkeep of thrive mode or the unlock countdown, which relies on the
 * delta_factor set at the start of the update.
 */
#include <array>

#include "core/map_start.h"
#include "core/readout.h"
#include "core/spawn_dispatch.h"
#include "core/topics.h"
#include "model/actor.h"
#include "model/operations.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

constexpr int frames_a_minute = 3600;
constexpr int unlock_minutes = 10;

// From 0 this takes 96 steps of 0.01, and at 20 frames a step the dusk lasts about 1920 frames.
constexpr double full_darkness = 0.96;
constexpr double twilight_step = 0.01;
constexpr int twilight_period = 20;
constexpr int night_frames = 10'800;
constexpr int day_frames = 20'800;

constexpr std::array debug_sequence{Key::z, Key::o, Key::m, Key::b, Key::i};

/// Starts a map, keeps its clocks, and takes the input that belongs to nothing in particular.
class WorldController final : public Actor {
public:
    void on_create() override {
        start_map(game());
        arm(allow_placement, 30);
        arm(timer_slot::placementresume, frames_a_minute);
    }

    // The length of this frame in nominal frames: 1 at the nominal rate, 2 when a frame takes
    // twice as long. Amounts multiplied by it keep their pace in real time.
    void on_begin_update() override { global().delta_factor = game().frame_time().seconds * FrameTime::nominal_rate; }

    void on_timer(int slot) override {
        switch (slot) {
            case timer_slot::buildanglewrap: return wrap_build_angle();
            // Falls through on purpose: freeing the units also reopens placement.
            case timer_slot::placementresume: free_units(game()); [[fallthrough]];
            case allow_placement: global().Placeobject = true; return;
            case timer_slot::patrolmodeoff: global().patrolmode = false; return;
            case timer_slot::duskramp: return darken();
            case timer_slot::dawnramp: return brighten();
            default: break;
        }
    }

    void on_key(Key key) override {
        if (key == Key::enter) {
            host().hide_keyboard();
            // Cleared before the test below, so this same press already counts as an ordinary key.
            global().keyboard = false;
        }
        // While a name is being typed, keys are only letters.
        if (global().keyboard) return;

        if (key == Key::escape || key == Key::backspace) global().areyousure = 1;
        if (key == Key::p) global().dragging = 1;
        if (key == Key::space) pausetoggle(game(), 1);
        follow_debug_sequence(key);
    }

    void on_press_anywhere(MouseButton button) override {
        if (button != MouseButton::right || !on_desktop()) return;
        global().selected = false;
        global().showcode = false;
        deselect_units(game());
        deselect(game(), kind::jailer);
    }

    void on_gesture(Gesture gesture) override {
        if (gesture == Gesture::dragging) place_by_paint(game());
        if (gesture == Gesture::drag_end) global().dragging = 0;
    }

    void on_tap() override { place_by_tap(game()); }

    void on_release_anywhere(MouseButton button) override {
        if (button == MouseButton::left) place_by_release(game());
    }

    void on_update() override {
        // The count is touched only while the notice is up, because the flag is tested first.
        if (global().cantusespawner && --global().cantusespawnertimer <= 0) global().cantusespawner = false;
        if (global().thrive) {
            keep_pickup_chinook();
            hush_zombies();
            global().allow = true;
        } else {
            count_down_unlock();
        }
    }

    void on_draw_gui(Canvas& canvas) const override { draw_readout(canvas, game()); }

private:
    // Shares the switch in on_timer with the timer_slot values, so it must differ from each of
    // them used there; equal labels would not compile.
    enum Timer { allow_placement = 10 };

    // Wraps to the far end instead of subtracting a turn. In steps of 90, 360 becomes 0 and -90
    // becomes 270.
    void wrap_build_angle() const {
        int& angle = global().theangle;
        if (angle > 270) angle = 0;
        if (angle < 0) angle = 270;
    }

    void darken() {
        // Armed again before anything else, so the ramp repeats until the stop below cancels it.
        arm(timer_slot::duskramp, twilight_period);
        double& darkness = global().daynighttime;
        if (darkness >= full_darkness) return;

        // Set from the first step of dusk, and cleared only when dawn has come all the way down to
        // 0.
        global().night = true;
        // 0.01 has no exact binary form, so plain sums would drift and the comparison below could
        // come out a step early or late.
        darkness = snapped(darkness + twilight_step);
        if (darkness < full_darkness) return;

        stop(timer_slot::duskramp);
        arm(timer_slot::dawnramp, night_frames);
    }

    void brighten() {
        arm(timer_slot::dawnramp, twilight_period);
        double& darkness = global().daynighttime;
        if (darkness <= 0) return;

        darkness = snapped(darkness - twilight_step);
        if (darkness > 0) return;

        // The day is counted here, at the end of dawn, and zombie health goes up by 0.5 with it.
        global().night = false;
        ++global().dayscount;
        global().zombiehealth += 0.5;
        stop(timer_slot::dawnramp);
        arm(timer_slot::duskramp, day_frames);
    }

    /// Other keys may come between those of the sequence.
    void follow_debug_sequence(Key key) const {
        int& progress = global().cheatcode;
        // The bound is tested before the index is used. Once all five keys are in, progress stays
        // at 5 and nothing is read past the array.
        if (progress < std::ssize(debug_sequence) && key == debug_sequence[progress]) ++progress;
        if (progress == std::ssize(debug_sequence)) global().debug = true;
    }

    void keep_pickup_chinook() {
        // The count goes up in every thrive update and is not reset. After the first ten updates,
        // a chinook that is gone is therefore replaced at the next update, except in the camp.
        if (++timerforhelicopter <= 10 || room() == rm_camp || world().exists(kind::chinookexfileave)) return;
        // Along the left edge, 100 clear of the top and bottom: a room 1000 high gives a y from
        // 100 to 900.
        const Vec2 edge{10, random().real(100, world().area().height() - 100)};
        world().create(kind::chinookexfileave, edge, layer::Aircraft);
    }

    /// The fade starts over every frame, so the current pick stays all but silent and the others stay low.
    void hush_zombies() const {
        audio().set_gain(global().turnsound, 0);
        audio().set_gain(global().turnsound, 0.1, 1);
    }

    /// A map starts with no frames left of the minute, so its first unlock is a minute short.
    void count_down_unlock() const {
        Globals& state = global();
        if (state.allow) {
            // Scaled by the frame's length, so at half the nominal rate each update takes off 2
            // and a minute needs 1800 updates.
            state.timer -= state.delta_factor;
            if (at_most(state.timer, 0)) {
                state.timer = frames_a_minute;
                --state.timermin;
            }
        }
        // With allow now false, the count stands still at 10 minutes until allow is set again.
        if (state.timermin <= 0) {
            state.timermin = unlock_minutes;
            state.allow = false;
        }
    }

    int timerforhelicopter = 0;
};

}  // namespace

void add_world_controller(Catalog& catalog) {
    catalog.add<WorldController>(kind::maingame);
}

}  // namespace qx
