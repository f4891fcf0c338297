#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/game.h"
#include "platform/headless_host.h"
#include "runtime/drawing/draw_list.h"

namespace qx::playtest {

struct Options {
    std::uint64_t seed = 1;
    std::string saves{};  ///< a folder; with none, the saves are kept in memory
    System system = System::windows;
    Vec2 display{1920, 1080};
};

/// The real game on a simulated clock and a machine with no screen. It starts before frame 1.
class Session {
public:
    explicit Session(Options options = {});
    ~Session();

    Game& game() { return *game_; }
    HeadlessHost& host() { return *host_; }

    /// Does nothing once the game has quit.
    void run(int frames);
    void set_frame_rate(int rate) { time_ = {1.0 / rate, rate}; }
    /// Passes start-up and the title, if the game has not yet, and creates the room.
    void enter(Room room);
    /// Starts the program again, on the same saves.
    void restart();

    /// The game as it stands.
    const DrawList& picture();
    /// Renders that with the real renderer. Returns how often the texture changed.
    int shoot(const std::string& png);

    /// The names of the sounds started, oldest first.
    std::vector<std::string> sounds;

private:
    struct Screen;

    void note_sounds();

    Options options_;
    std::unique_ptr<Files> saves_;
    std::unique_ptr<HeadlessHost> host_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Screen> screen_;
    DrawList picture_;
    FrameTime time_;
};

}  // namespace qx::playtest
