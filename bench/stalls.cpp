// The frames in which much falls due at once, against the quiet ones around them.

#include <fmt/format.h>

#include "measures.h"
#include "runtime/paths/path_grid.h"
#include "scenes.h"

namespace qx::bench {
namespace {

/// The path grids are rebuilt in the first frame of a map and every this many frames after it.
constexpr int rebuild_period = 360;
/// Past the map's first rebuild, and what its start sets going.
constexpr int settling_frames = 10;

/// A spot near the middle of the map that no obstacle covers yet, on the people grid as on the map.
Vec2 open_ground(Town& town) {
    const Box area = town.game.world.area();
    const Box middle = Box::around(area.centre(), area.size() / 4);
    for (;;) {
        const Vec2 spot = town.free_spot(middle);
        if (!town.game.global.people_grid->blocked(spot)) return spot;
    }
}

/// One wall is placed in a quiet map, and the next rebuild of the path grids takes it in.
void rebuild_after_wall(benchmark::State& state, Room map) {
    Town town;
    town.game.enter(rm_title);
    town.game.global.thrive = map == rm_camp || among(map, mission_maps);
    town.game.enter(map);
    town.run(settling_frames);
    const FrameTimes quiet = town.run(rebuild_period - settling_frames);

    const Vec2 spot = open_ground(town);
    town.game.world.create(kind::brickrotate, spot, layer::Buildings);
    FrameTimes rebuild;
    while (state.KeepRunning()) rebuild = town.run(1);
    if (!town.game.global.people_grid->blocked(spot)) state.SkipWithError("the wall did not reach the path grids");

    // A rebuild that costs what one wall changed stays within three quiet frames and half a millisecond, too little
    // to feel.
    const double allowance = 3 * quiet.p99 + 0.5;
    state.counters = {
        {"quiet_p99", quiet.p99}, {"rebuild", rebuild.worst}, {"of_allowance", rebuild.worst / allowance}};
    state.SetLabel(fmt::format("state {}", town.fingerprint()));
}

/// A horde created at once, as loading a slot creates it, so that its first timers fall due together. It comes after
/// the map's first frame, whose survey of the path grids belongs to entering the map.
void horde_of(benchmark::State& state, int zombies) {
    constexpr int frames = 1500;
    Town town;
    town.look(Town::middle, default_zoom);
    town.run(1);
    horde(town, zombies);
    FrameTimes times;
    while (state.KeepRunning()) times = town.run(frames);
    state.counters = {
        {"mean", times.mean}, {"p99", times.p99}, {"worst", times.worst}, {"times_mean", times.worst / times.mean}};
    state.SetLabel(
        fmt::format("worst in frame {}, {} units left, state {}", times.worst_frame, town.units(), town.fingerprint()));
}

}  // namespace

/// Every map that play reaches. No page leads to the character choice, and so none to the hero's room beyond it.
void add_stall_measures() {
    const auto add_map = [](Room map) { add(fmt::format("stall/rebuild/{}", map.name), rebuild_after_wall, map); };
    std::ranges::for_each(free_play_maps, add_map);
    std::ranges::for_each(mission_maps, add_map);
    add_map(rm_camp);
    add_map(rm_tutorial);
    add("stall/horde/2000", horde_of, 2000);
}

}  // namespace qx::bench
