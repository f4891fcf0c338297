/*
 * Plays the part of a user, turning words into pointer, button, touch, wheel and key events on the
 * game's Input, or pausing the host. Points given in the room or by a drawn text are first turned
 * into GUI pixels. The tap and key handlers step the game themselves, so that press and release
 * fall in different frames; the others run no frames and leave that to a later command.
 */
#include "platform/sdl/events.h"
#include "playtest/commands.h"

namespace qx::playtest {
namespace {

Input& input(Session& session) {
    return session.game().input;
}

/// "X Y", "room X Y" or "text TEXT", in GUI pixels.
Vec2 gui_point(Session& session, Words& words) {
    if (words.take("room")) return session.game().camera.to_gui(words.point());
    if (!words.take("text")) return words.point();
    const Json wanted = words.value();
    // Draws the game as it now stands and takes the first match. Texts in the room come before
    // those of the GUI, so if both show "Start", the one in the room is chosen.
    for (const Json& text : drawn_texts(session.picture())) {
        if (text["text"] == wanted) return {text["x"].get<double>(), text["y"].get<double>()};
    }
    refuse("no such text is drawn: " + wanted.dump());
}

MouseButton button(Words& words) {
    return words.take("right") ? MouseButton::right : MouseButton::left;
}

Key key_named(const std::string& name) {
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    if (code == SDLK_UNKNOWN) refuse("no such key: " + name);
    return sdl::to_key(code);
}

void hold_down(Input& input, Key key) {
    // Backspace counts as a typed character as well as a key, so it is sent both ways.
    if (key == Key::backspace) input.type("\b");
    if (key != Key::none) input.key_down(key);
}

void move(Session& session, Words& words, Json&) {
    input(session).move_pointer(gui_point(session, words));
}

void press(Session& session, Words& words, Json&) {
    input(session).press(button(words));
}

void release(Session& session, Words& words, Json&) {
    input(session).release(button(words));
}

void tap(Session& session, Words& words, Json&) {
    // The button stands before the point on the line, so it must be read first; it is kept so that
    // the same one is released.
    const MouseButton which = button(words);
    // The pointer has to arrive before the press, or the press would land where it was last.
    input(session).move_pointer(gui_point(session, words));
    input(session).press(which);
    // The button stays down for two frames, and a third lets the game see the release.
    session.run(2);
    input(session).release(which);
    session.run(1);
}

void touch(Session& session, Words& words, Json&) {
    // Slots count from 0, so the highest is one less than their number.
    const int slot = words.whole(0, Input::touch_slots - 1);
    if (words.take("up")) {
        input(session).touch_up(slot);
    } else if (words.either("down", "move")) {
        input(session).touch_down(slot, gui_point(session, words));
    } else {
        input(session).touch_move(slot, gui_point(session, words));
    }
}

void wheel(Session& session, Words& words, Json&) {
    constexpr int most_notches = 1000;
    input(session).turn_wheel(words.whole(-most_notches, most_notches));
}

void pinch(Session& session, Words& words, Json&) {
    input(session).pinch(words.either("in", "out") ? Gesture::pinch_in : Gesture::pinch_out);
}

void key(Session& session, Words& words, Json&) {
    const Key named = key_named(words.text());
    hold_down(input(session), named);
    session.run(1);
    input(session).key_up(named);
}

// The key stays down over any number of frames, until keyup names it.
void keydown(Session& session, Words& words, Json&) {
    hold_down(input(session), key_named(words.text()));
}

void keyup(Session& session, Words& words, Json&) {
    input(session).key_up(key_named(words.text()));
}

void type(Session& session, Words& words, Json&) {
    input(session).type(words.text());
}

void suspend(Session& session, Words& words, Json&) {
    session.host().paused = words.either("on", "off");
}

constexpr Command commands[] = {
    {"move", move},   {"press", press}, {"release", release}, {"tap", tap},     {"touch", touch}, {"wheel", wheel},
    {"pinch", pinch}, {"key", key},     {"keydown", keydown}, {"keyup", keyup}, {"type", type},   {"suspend", suspend},
};

}  // namespace

std::span<const Command> input_commands() {
    return commands;
}

}  // namespace qx::playtest
