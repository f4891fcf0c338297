#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "model/game.h"
#include "platform/memory_files.h"
#include "platform/sdl/events.h"
#include "platform/sdl/shell.h"

namespace qx {

/// The real shell, passing for Android. Only the browser and the storage are stood in for.
class PhoneShell final : public sdl::Shell {
public:
    using Shell::Shell;
    using Shell::take_events;
    using Shell::translator_for;

    System system() const override { return System::android; }
    void open_link(std::string_view address) override { links.emplace_back(address); }
    void log(std::string_view /*line*/) override {}
    Files& files() override { return storage; }

    std::vector<std::string> links;
    MemoryFiles storage;
};

/// The game on its title, on a simulated clock. All input goes through SDL's queue, as a phone would send it.
class Phone : public testing::Test {
protected:
    Phone();

    static void SetUpTestSuite();

    void run(int frames = 1);
    /// The empty map, seen from a known place.
    void open_arena();
    Instance& create(Kind kind, Vec2 gui);
    Vec2 place_of(Kind kind) const { return game.camera.to_gui(game.world.first(kind)->position()); }
    bool shows(std::string_view text) const;

    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    void finger(Uint32 type, SDL_FingerID id, Vec2 gui);
    /// Leaves no time before the next, so two in one place are a double tap.
    void tap(Vec2 gui);
    /// A button of the HUD.
    void press(Kind button);
    void key(SDL_Keycode code);
    void type(const char* text);

    PhoneShell shell;
    Game game;
    Globals& global = game.global;

private:
    sdl::EventTranslator translator_ = shell.translator_for(game);
};

}  // namespace qx
