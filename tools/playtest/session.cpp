/*
 * Runs the game on a headless host, frame by frame, and gathers the sounds it starts. The saves
 * are made once and outlive restarts, while host and game are replaced together. A real window is
 * made when the first screenshot asks for it and then kept.
 */
#include "playtest/session.h"

#include "app/catalogue.h"
#include "model/fonts.h"
#include "platform/folder_files.h"
#include "platform/overlays.h"
#include "platform/sdl/window.h"

namespace qx::playtest {

struct Session::Screen {
    explicit Screen(Vec2 size) : window(assets, size) {}

    // Must stay above the window, which is constructed from it: members are initialised in the
    // order they are declared.
    sdl::AssetFolder assets = sdl::AssetFolder::beside_executable();
    sdl::Window window;
};

Session::Session(Options options) : options_(std::move(options)) {
    if (options_.saves.empty()) {
        saves_ = std::make_unique<MemoryFiles>();
    } else {
        saves_ = std::make_unique<FolderFiles>(options_.saves);
    }
    restart();
}

// Defined here because destroying the pointer to Screen needs the complete type, which the header
// lacks.
Session::~Session() = default;

void Session::run(int frames) {
    for (int frame = 0; frame < frames && !host_->has_quit; ++frame) {
        game_->step(time_);
        note_sounds();
    }
}

void Session::enter(Room room) {
    constexpr int most_start_up_frames = 120;
    // Gives up after 120 frames and enters the room regardless, so a start-up that hangs cannot
    // block the script.
    for (int frame = 0; frame < most_start_up_frames && game_->room() == rm_scaler; ++frame) run(1);
    // The title's buttons would have stopped its loops.
    if (game_->room() == rm_title) game_->audio.stop_all();
    game_->enter(room);
    note_sounds();
}

void Session::restart() {
    // The old game refers to the old host, so it has to go first.
    game_.reset();
    host_ = std::make_unique<HeadlessHost>(sdl::AssetFolder::beside_executable().path(), saves_.get());
    host_->system_kind = options_.system;
    host_->display = options_.display;
    game_ = std::make_unique<Game>(catalogue(), *host_, options_.seed);
    game_->start();
}

const DrawList& Session::picture() {
    game_->draw(picture_);
    return picture_;
}

int Session::shoot(const std::string& png) {
    if (!screen_) screen_ = std::make_unique<Screen>(options_.display);
    // Dialogs are left out: nobody would dismiss them.
    Overlays overlays(host_->ads(), Titlebuttons, GUImenu);
    sdl::Renderer& renderer = screen_->window.renderer();
    renderer.render(picture(), overlays.draw(game_->camera));
    screen_->window.save_png(png);
    return renderer.texture_switches();
}

void Session::note_sounds() {
    // A long run whose sounds nobody asks for must not grow without end.
    constexpr std::size_t most_kept = 100'000;
    // Trims to the newest 100,000 once past twice that, so the costly erase from the front is
    // rare.
    if (sounds.size() > 2 * most_kept) sounds.erase(sounds.begin(), sounds.end() - most_kept);
    for (const SoundCommand& command : game_->audio.take_commands()) {
        // A loop counts as one more start: 2 plays and a loop add the name 3 times.
        sounds.insert(sounds.end(), command.plays + (command.loop ? 1 : 0), std::string(command.sound->name));
    }
}

}  // namespace qx::playtest
