/*
 * Opens the shell, runs the game on it, and turns any standard exception into a reported failure
 * and a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include "app/catalogue.h"
#include "model/fonts.h"
#include "model/game.h"
#include "model/sprites.h"
#include "platform/sdl/shell.h"

int main(int /*argc*/, char** /*argv*/) {
    using namespace qx;
    constexpr const char* name = "Quarantix";
    try {
        sdl::Shell shell({.name = name, .icon = spr_windowicon, .heading_font = Titlebuttons, .text_font = GUImenu});
        // Declared after the shell it refers to, so it is destroyed first.
        Game game(catalogue(), shell, sdl::Shell::seed());
        game.start();
        shell.run(game);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        sdl::report_failure(name, error.what());
        return EXIT_FAILURE;
    }
}
