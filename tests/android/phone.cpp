/*
 * Drives the game as a phone would: gestures become events on SDL's queue, and each simulated
 * frame first takes those events in and then steps the game. The touch and key helpers run frames
 * themselves, while typed text waits for the next frame. To look for a text, the current state is
 * drawn into a list and searched.
 */
#include "android/phone.h"

#include "app/catalogue.h"
#include "gui/gui_button.h"
#include "model/fonts.h"
#include "model/sprites.h"

namespace qx {

// Runs before the first fixture is built, so the shell member finds these settings when it is
// constructed.
void Phone::SetUpTestSuite() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "none", 1);
    // The shell makes its save folder, though nothing is saved there.
    SDL_setenv("XDG_DATA_HOME", testing::TempDir().c_str(), 1);
}

Phone::Phone()
    : shell({.name = "Phone", .icon = spr_windowicon, .heading_font = Titlebuttons, .text_font = GUImenu}),
      game(catalogue(), shell, 1) {
    game.start();
    run(70);
}

void Phone::run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        shell.take_events(translator_, game.camera.port);
        game.step({});
    }
}

void Phone::open_arena() {
    game.enter(rm_arena);
    global.zoom_level = 0.5;
    run(200);
    game.camera.position = {1000, 1000};
}

Instance& Phone::create(Kind kind, Vec2 gui) {
    return *game.world.create(kind, game.camera.to_room(gui));
}

// A text must match in full: "Zoë" is not found in "Zoëé".
bool Phone::shows(std::string_view text) const {
    DrawList picture;
    game.draw(picture);
    return std::ranges::count(picture.texts, text, &Text::characters) > 0;
}

// A finger's place is given in fractions of the screen, and SDL repeats the first finger as a mouse.
void Phone::finger(Uint32 type, SDL_FingerID id, Vec2 gui) {
    const auto x = static_cast<float>(gui.x / game.camera.port.x);
    const auto y = static_cast<float>(gui.y / game.camera.port.y);
    if (type != SDL_FINGERMOTION) {
        // The echo is queued ahead of the touch and before the frame runs; SDL_TOUCH_MOUSEID tells
        // it from a real mouse.
        const Uint32 echo = type == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        send({.button = {.type = echo, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    }
    send({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}});
    run();
}

void Phone::tap(Vec2 gui) {
    finger(SDL_FINGERDOWN, 0, gui);
    run(2);
    finger(SDL_FINGERUP, 0, gui);
}

void Phone::press(Kind button) {
    tap(game.world.first<GuiButton>(button)->anchor());
    run(30);
}

void Phone::key(SDL_Keycode code) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        send({.key = {.type = type, .keysym = {.sym = code}}});
        run();
    }
}

void Phone::type(const char* text) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // SDL's text field has a fixed size, so a longer string is cut to fit and still ends in a
    // null.
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    send(event);
}

}  // namespace qx
