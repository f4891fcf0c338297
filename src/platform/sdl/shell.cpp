#include "platform/sdl/shell.h"

#include <cstdio>

#include "platform/sdl/events.h"

namespace qx::sdl {
namespace {

constexpr double icon_pixels = 128;

/// The system can hold the event queue up, as while a window is dragged or the app sleeps. That is no slow frame.
constexpr double longest_event_seconds = 0.1;

double now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

/// Sleeping is only good to a millisecond, so the last of the wait is spent yielding.
void wait_until(double time) {
    while (now() < time) SDL_Delay(static_cast<Uint32>(std::max((time - now()) * 1000 - 0.3, 0.0)));
}

std::string save_folder(const char* name) {
    const Owned<char, SDL_free> path(require(SDL_GetPrefPath("", name), "cannot make a folder for saves"));
    return path.get();
}

/// The sprite's first frame, with its origin for the hot spot; none for no sprite.
SDL_Cursor* cursor_of(const Atlas& atlas, SpriteId sprite) {
    if (!sprite) return nullptr;
    const Surface picture = atlas.cut_out(*sprite, 1);
    return SDL_CreateColorCursor(picture.get(), static_cast<int>(sprite->origin.x), static_cast<int>(sprite->origin.y));
}

}  // namespace

Shell::Shell(const Branding& branding)
    : window_(assets_, branding.name),
      files_(save_folder(branding.name)),
      overlays_(ads_, branding.heading_font, branding.text_font) {
    const Surface icon = window_.renderer().atlas().cut_out(*branding.icon, icon_pixels / branding.icon->size.x);
    SDL_SetWindowIcon(window_.handle(), icon.get());
}

void Shell::run(Engine& game) {
    EventTranslator translator = translator_for(game);
    DrawList picture;
    while (running_) {
        wait_until(clock_.due());
        const double start = now();
        take_events(translator, game.camera.port);
        const bool held_up = now() - start > longest_event_seconds;
        if (held_up) clock_.restart();

        game.step(clock_.begin_frame(held_up ? now() : start));
        // A new room starts at the nominal rate, but an autosave makes a slow machine no faster.
        if (game.frame_has_loaded()) clock_.restart(game.frame_time().rate);
        mixer_.follow(game.audio);

        if (paused_ || (SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_MINIMIZED) != 0) continue;
        game.draw(picture);
        window_.renderer().render(picture, overlays_.draw(game.camera));
        window_.present();
    }
}

EventTranslator Shell::translator_for(Engine& game) {
    return {game.input, overlays_};
}

void Shell::take_events(EventTranslator& translator, Vec2 port) {
    translator.set_screen(port, window_.size());
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT: quit(); break;
            // Asking for more events would put the app to sleep, and the game needs one frame to save in.
            case SDL_APP_WILLENTERBACKGROUND: paused_ = true; return;
            case SDL_APP_DIDENTERFOREGROUND: paused_ = false; break;
            case SDL_RENDER_DEVICE_RESET: window_.restore_textures(); break;
            default: translator.translate(event);
        }
    }
}

std::uint64_t Shell::seed() {
    return SDL_GetPerformanceCounter();
}

System Shell::system() const {
    return std::string_view(SDL_GetPlatform()) == "Android" ? System::android : System::windows;
}

void Shell::set_full_screen(bool on) {
    if (on == full_screen()) return;
    window_.set_full_screen(on);
    clock_.restart();
}

bool Shell::keyboard_showing() const {
    return SDL_HasScreenKeyboardSupport() ? SDL_IsScreenKeyboardShown(window_.handle()) == SDL_TRUE : keyboard_wanted_;
}

void Shell::show_keyboard() {
    keyboard_wanted_ = true;
    SDL_StartTextInput();
}

void Shell::hide_keyboard() {
    keyboard_wanted_ = false;
    SDL_StopTextInput();
}

void Shell::set_cursor(SpriteId sprite) {
    if (sprite == cursor_sprite_) return;
    cursor_sprite_ = sprite;
    cursor_.reset(cursor_of(window_.renderer().atlas(), sprite));
    SDL_SetCursor(cursor_ ? cursor_.get() : SDL_GetDefaultCursor());
}

void Shell::open_link(std::string_view address) {
    const std::string link(address);
    if (SDL_OpenURL(link.c_str()) != 0) show_message("No browser could be opened for " + link);
}

void Shell::log(std::string_view line) {
    std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stdout);
}

void report_failure(const char* program, const char* reason) {
    std::fprintf(stderr, "%s: %s\n", program, reason);
#ifdef _WIN32
    // There is no console to read that in.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, program, reason, nullptr);
#endif
}

}  // namespace qx::sdl
