#pragma once

#include <cstdint>

#include "platform/folder_files.h"
#include "platform/frame_clock.h"
#include "platform/overlays.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/window.h"
#include "runtime/host.h"

namespace qx::sdl {

class EventTranslator;

/// How the program presents itself.
struct Branding {
    const char* name = "";  ///< of the window, and of the save folder
    SpriteId icon{};
    FontId heading_font{};
    FontId text_font{};
};

/// The real machine, and the loop that runs a game on it.
class Shell : public Host {
public:
    /// Throws std::runtime_error if the assets or the display are missing.
    explicit Shell(const Branding& branding);

    /// Returns when the game quits or its window is closed.
    void run(Engine& game);

    /// Differs from one run to the next, so that no two games go alike.
    static std::uint64_t seed();

    System system() const override;
    Vec2 display_size() const override { return window_.display_size(); }
    Vec2 window_size() const override { return window_.size(); }
    bool full_screen() const override { return window_.full_screen(); }
    void set_full_screen(bool on) override;
    bool app_paused() const override { return paused_; }
    bool keyboard_showing() const override;
    void show_keyboard() override;
    void hide_keyboard() override;
    void set_cursor(SpriteId sprite) override;
    void show_message(std::string_view message) override { overlays_.show_message(message); }
    void open_link(std::string_view address) override;
    void quit() override { running_ = false; }
    void log(std::string_view line) override;
    std::optional<std::string> read_asset(std::string_view name) const override { return assets_.read(name); }
    Files& files() override { return files_; }
    AdNetwork& ads() override { return ads_; }

protected:
    EventTranslator translator_for(Engine& game);
    /// Empties SDL's queue, as before every frame. `port` is the size of the picture.
    void take_events(EventTranslator& translator, Vec2 port);

private:
    AssetFolder assets_ = AssetFolder::beside_executable();
    Window window_;
    Mixer mixer_{assets_};
    FolderFiles files_;
    StandInAds ads_;
    Overlays overlays_;
    FrameClock clock_;
    SpriteId cursor_sprite_{};
    Owned<SDL_Cursor, SDL_FreeCursor> cursor_;
    bool running_ = true;
    bool paused_ = false;
    bool keyboard_wanted_ = false;
};

/// Tells the player why the program cannot go on.
void report_failure(const char* program, const char* reason);

}  // namespace qx::sdl
