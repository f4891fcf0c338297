#pragma once

#include <string>
#include <vector>

#include "platform/memory_files.h"
#include "platform/stand_in_ads.h"
#include "runtime/host.h"

namespace qx {

/// A machine with no screen, for tests and tools. They set what it tells the game, and read what the game asked of it.
class HeadlessHost final : public Host {
public:
    /// Assets are read from `asset_folder`. Saves are kept in `memory`, unless other files are given.
    explicit HeadlessHost(std::string asset_folder = {}, Files* saves = nullptr)
        : asset_folder_(std::move(asset_folder)), saves_(saves) {}

    System system() const override { return system_kind; }
    Vec2 display_size() const override { return display; }
    Vec2 window_size() const override { return window.value_or(display); }
    bool full_screen() const override { return full_screen_; }
    void set_full_screen(bool on) override { full_screen_ = on; }
    bool app_paused() const override { return paused; }
    bool keyboard_showing() const override { return keyboard_showing_; }
    void show_keyboard() override { keyboard_showing_ = true; }
    void hide_keyboard() override { keyboard_showing_ = false; }
    void set_cursor(SpriteId sprite) override { cursor = sprite; }
    void show_message(std::string_view message) override { dialogs.emplace_back(message); }
    void open_link(std::string_view address) override { links.emplace_back(address); }
    void quit() override { has_quit = true; }
    void log(std::string_view line) override { log_lines.emplace_back(line); }
    std::optional<std::string> read_asset(std::string_view name) const override;
    Files& files() override { return saves_ ? *saves_ : memory; }
    StandInAds& ads() override { return ads_; }

    System system_kind = System::windows;
    Vec2 display{1920, 1080};
    std::optional<Vec2> window;  ///< as large as the display unless set
    bool paused = false;
    MemoryFiles memory;

    std::vector<std::string> dialogs;
    std::vector<std::string> links;
    std::vector<std::string> log_lines;
    SpriteId cursor;
    bool has_quit = false;

private:
    std::string asset_folder_;
    Files* saves_;
    StandInAds ads_;
    bool full_screen_ = false;
    bool keyboard_showing_ = false;
};

}  // namespace qx
