/*
 * Holds the moves of the random player. `act` draws one by weight, and the move turns it into
 * input, a change of the host or a direct call on the game, then runs frames for it to take
 * effect. `press`, `move` and `release` hide whether the system has a mouse or a touch screen.
 * `drag` and `hit_key` may call `act` while they still hold something down, so moves can nest.
 */
#include "model/operations.h"
#include "model/spawn_codes.h"
#include "persistence/slots.h"
#include "stress/monkey.h"

namespace qx {
namespace {

// `hit_key` draws from these two times in three, and otherwise takes any letter.
constexpr Key keys[] = {Key::w,      Key::a,     Key::s,      Key::d,        Key::up,     Key::down,
                        Key::left,   Key::right, Key::digit1, Key::digit2,   Key::digit3, Key::digit4,
                        Key::escape, Key::enter, Key::space,  Key::backspace};

// Asked by the moves that place, save and load, since they go around the menus.
bool in_free_play(const Game& game) {
    return game.world.exists(kind::maingame) && !game.global.thrive;
}

}  // namespace

void Monkey::act() {
    struct Move {
        void (Monkey::*make)();
        int percent;
    };
    // The percentages add up to 100, so every roll finds a move. Whoever raises one must lower
    // another.
    static constexpr Move moves[] = {
        {&Monkey::tap, 40},    {&Monkey::right_click, 4}, {&Monkey::drag, 8},          {&Monkey::zoom, 3},
        {&Monkey::hit_key, 8}, {&Monkey::type, 1},        {&Monkey::wait, 5},          {&Monkey::change_pace, 2},
        {&Monkey::stall, 2},   {&Monkey::suspend, 1},     {&Monkey::resize_window, 1}, {&Monkey::place, 15},
        {&Monkey::command, 8}, {&Monkey::save, 1},        {&Monkey::load, 1},
    };
    int roll = random_.integer(1, 100);
    for (const Move& each : moves) {
        // A roll of 45 falls to 5 after `tap`, to 1 after `right_click` and to -7 at `drag`, which
        // is made.
        roll -= each.percent;
        if (roll <= 0) return (this->*each.make)();
    }
}

void Monkey::press(Vec2 at) {
    if (system_ == System::android) return input().touch_down(0, at);
    // A mouse press carries no position of its own, so the pointer has to be there first.
    input().move_pointer(at);
    input().press();
}

void Monkey::move(Vec2 to) {
    if (system_ == System::android) return input().touch_move(0, to);
    input().move_pointer(to);
}

void Monkey::release() {
    if (system_ == System::android) return input().touch_up(0);
    input().release();
}

void Monkey::tap() {
    press(somewhere());
    // With 0 frames, press and release reach the game between the same two steps.
    run(random_.integer(0, 3));
    release();
    run(random_.integer(1, 6));
}

void Monkey::right_click() {
    const Vec2 at = somewhere();
    if (system_ == System::android) {
        // Two touches at one spot, with no frame between them, take the place of the right button.
        for (int touch = 0; touch < 2; ++touch) {
            press(at);
            release();
        }
    } else {
        move(at);
        input().press(MouseButton::right);
        input().release(MouseButton::right);
    }
    run(4);
}

void Monkey::drag() {
    const Vec2 from = somewhere();
    const Vec2 to = anywhere();
    const int frames = random_.integer(1, 20);
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        run(1);
        // Measured from the start and not from the last stop, so the final move ends on `to`: four
        // frames stop at 1/4, 2/4, 3/4 and 4/4 of the way.
        move(from + (to - from) * frame / frames);
    }
    // Anything may happen before the finger lifts.
    if (random_.one_in(5)) act();
    release();
    run(2);
}

void Monkey::zoom() {
    if (system_ == System::windows) {
        // The zoom takes one step a frame however far the wheel turns, so a hand turns it for a while.
        const int notches = random_.integer(-10, 10);
        for (int frames = random_.integer(1, 20); frames > 0; --frames) {
            input().turn_wheel(notches);
            run(1);
        }
        return run(1);
    }
    press(anywhere());
    input().touch_down(1, anywhere());
    for (int frames = random_.integer(1, 10); frames > 0; --frames) {
        // Either finger may jump across the window, so the span between them can change greatly in
        // one frame.
        input().touch_move(random_.integer(0, 1), anywhere());
        run(1);
    }
    // The fingers lift in either order, with up to two frames in which only one is down.
    const int first_to_lift = random_.integer(0, 1);
    input().touch_up(first_to_lift);
    run(random_.integer(0, 2));
    input().touch_up(1 - first_to_lift);
}

void Monkey::hit_key() {
    const Key key = random_.one_in(3) ? static_cast<Key>(random_.integer('a', 'z')) : random_.pick(keys);
    input().key_down(key);
    run(random_.integer(0, 10));
    // The nested move happens with this key still held, and may itself hit a key.
    if (random_.one_in(5)) act();
    input().key_up(key);
}

void Monkey::type() {
    input().type(random_.pick({"Ann", "\b\b\b\b", "Zoë ☣ 屍", "{} %s \\ \" #\n", "a name that runs on and on and on"}));
    run(1);
}

void Monkey::wait() {
    run(random_.integer(1, 90));
}

void Monkey::change_pace() {
    const int rate = random_.one_in(2) ? FrameTime::nominal_rate : random_.integer(5, 60);
    // Length and rate must agree: at 20 frames a second, each lasts 0.05 s. The pace outlasts
    // rooms and restarts.
    time_ = {1.0 / rate, rate};
}

void Monkey::stall() {
    // A single frame of a whole second, at a rate no higher than the usual one, which is then
    // restored.
    const FrameTime usual = std::exchange(time_, {1, random_.integer(1, time_.rate)});
    run(1);
    time_ = usual;
}

void Monkey::suspend() {
    scene_->host.paused = true;
    run(random_.integer(1, 3));
    scene_->host.paused = false;
}

void Monkey::resize_window() {
    scene_->host.window = random_.pick<Vec2>({scene_->host.display, {640, 360}, {600, 1000}, {1, 1}});
    run(1);
}

// The moves below skip the way through the menus, which random taps would find too seldom.

void Monkey::place() {
    if (!in_free_play(game())) return tap();
    scene_->global.allow = true;
    // Armed directly, so that the presses below can place it.
    scene_->global.spawn = random_.pick(spawn_codes()).code;
    for (int taps = random_.integer(1, 3); taps > 0; --taps) {
        press(random_.one_in(3) ? on_an_instance() : anywhere());
        release();
        run(3);
    }
    // Otherwise the code stays armed for the moves that follow.
    if (random_.one_in(2)) scene_->global.spawn = 0;
}

void Monkey::command() {
    const Kind group = random_.pick({kind::humanPC, kind::hero, kind::vehicles, kind::jailer, kind::metalbarricade});
    const Instance* unit = game().world.census().nearest(group, random_.point(game().world.area()));
    if (unit == nullptr) return tap();
    // Brings the unit into view, so that the press can reach it.
    game().camera.centre_on(unit->position());
    press(game().camera.to_gui(unit->position()));
    release();
    run(3);
    tap();
}

void Monkey::save() {
    // `load` draws from the same four slots, so it can come upon these saves.
    if (in_free_play(game())) slotsave(game(), random_.integer(1, 4));
}

void Monkey::load() {
    if (!in_free_play(game()) || !random_.one_in(3)) return;
    game().enter(rm_load);
    run(2);
    const int slot = random_.integer(1, 4);
    open_slot(game(), slot);
    // Asked between frames, the room changes a frame later than for a button.
    slotload(game(), slot, 2);
    run(1);
    // If the load has not led out of this room, a random map does.
    if (game().room() == rm_load) game().go_to(random_.pick(free_play_maps));
    run(2);
}

}  // namespace qx
