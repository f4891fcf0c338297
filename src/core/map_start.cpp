/*
 * Sets a map up for play: first the camera, then the globals, then the random choices that last
 * for this map. What follows depends on `thrive`: either material is scattered and the first dusk
 * is scheduled, or the zombies get their full volume back.
 */
#include "core/map_start.h"

#include <initializer_list>

#include "core/spawn_dispatch.h"
#include "model/operations.h"
#include "model/soundtrack.h"

namespace qx {
namespace {

/// The camera opens on a random point of the box. Maps without one keep the place that the screen fit chose.
struct Opening {
    Room map;
    Box box;
};

// A box whose two corners are equal always gives the same point, so the camp and the tutorial open
// at a fixed place.
constexpr Opening openings[] = {
    {rm_devroom, {100, 100, 2900, 2900}},      {rm_crossroads, {100, 100, 1400, 1400}},
    {rm_neighborhood, {100, 100, 1400, 1400}}, {rm_thebridge, {100, 100, 500, 500}},
    {rm_waste, {100, 100, 500, 900}},          {rm_plains, {100, 100, 500, 500}},
    {rm_camp, {500, 500, 500, 500}},           {rm_tutorial, {350, 215, 350, 215}},
};

void place_camera(Game& game) {
    for (const auto& [map, box] : openings) {
        // The point becomes the middle of the view: (500, 500) with a port of 1280 by 720 puts the
        // camera's position at (-140, 140).
        if (map == game.room()) game.camera.position = game.random.point(box) - game.camera.port / 2;
    }
}

void scatter(Game& game, Kind pile, std::initializer_list<int> amounts) {
    // Keeps the piles 10 away from the map's edges.
    const Box ground = game.world.area().grown(-10);
    // The amount is picked once, before the first pile. Piles are placed independently, so they
    // may overlap.
    for (int left = game.random.pick(amounts); left > 0; --left) {
        game.world.create(pile, game.random.point(ground), layer::Crater);
    }
}

void scatter_material(Game& game) {
    const Room map = game.room();
    if (map == rm_camp16) scatter(game, kind::woodmat, {8, 12, 16, 20, 24});
    if (map == rm_camptown) scatter(game, kind::woodmat, {20, 25, 30, 40, 50});
    if (map == rm_camplab) scatter(game, kind::woodmatmore, {8, 12, 16, 20, 24});
    if (map == rm_campnewhudson) scatter(game, kind::woodmatmore, {100, 150, 200});
}

}  // namespace

void start_map(Game& game) {
    Globals& global = game.global;
    place_camera(game);
    // Comes before the picks below, so that the reset cannot overwrite them.
    global.reset_for_map(game.camera.port);
    global.turnsound = game.random.pick(zombie_sounds);
    global.shotgunspeed = game.random.real(2.5, 3.5);
    pick_next_looks(game);

    if (global.thrive) {
        constexpr int frames_to_first_dusk = 5000;
        scatter_material(game);
        daynighttoggle(game, frames_to_first_dusk);
    } else {
        // Roduza hushes the zombies, and a gain outlives its room.
        for (const SoundId sound : zombie_sounds) game.audio.set_gain(sound, 1);
    }
    game.audio.stop(sd_darkwind);
}

}  // namespace qx
