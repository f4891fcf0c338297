// What the renderer makes of a draw list. It runs off screen, so only its counts hold for other machines.

#include <fmt/format.h>

#include "measures.h"
#include "platform/sdl/window.h"
#include "scenes.h"

namespace qx::bench {
namespace {

/// A firefight by night with the palette open. All humans are selected, and all who can be have been given a name.
void texture_switches(benchmark::State& state, double zoom) {
    Town town;
    Globals& global = town.game.global;
    town.look(Town::middle, zoom);
    firefight(town, 10'000);
    for (Instance& human : town.game.world.all(kind::humanP)) human.selected = 1;
    global.keyboard = true;
    town.game.input.type("Sergeant");
    town.run(200);
    global.night = true;
    global.daynighttime = 0.96;
    global.showgui = hud_page::units;
    town.run(1);

    const sdl::AssetFolder assets = sdl::AssetFolder::beside_executable();
    sdl::Window window(assets, town.host.display);
    while (state.KeepRunning()) window.renderer().render(town.picture, {});
    state.counters = {{"switches", window.renderer().texture_switches()},
                      {"draws", town.picture.world.size() + town.picture.gui.size()},
                      {"texts", town.picture.texts.size()}};
}

}  // namespace

void add_rendering_measures() {
    for (const double zoom : {0.05, default_zoom, 0.5, 1.0, zoomed_out}) {
        add(fmt::format("textures/zoom:{}", zoom), texture_switches, zoom);
    }
}

}  // namespace qx::bench
