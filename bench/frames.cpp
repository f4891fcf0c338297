// What a frame costs, with its draw list.

#include <fmt/format.h>
#include <sys/resource.h>

#include "measures.h"
#include "scenes.h"

namespace qx::bench {
namespace {

using Populate = void (*)(Town& town, int units);

/// Too short to hide the first round of any timer but the path grids'.
constexpr int warm_up_frames = 2;
// With 600 frames the p99 is the sorted time at index 593, so six times lie above it.
constexpr int measured_frames = 600;

// Everything the scene creates appears in one frame. The times of the warm-up frames are dropped,
// so the work of a map's first frame stays out of the measure.
void prepare(Town& town, Populate populate, int units, double zoom) {
    town.look(Town::middle, zoom);
    populate(town, units);
    town.run(warm_up_frames);
}

// Goes on from the state the caller has left the town in. A measure is registered for one
// iteration, so the loop body runs once and `times` holds that single run.
void measure_frames(benchmark::State& state, Town& town, int frames = measured_frames) {
    FrameTimes times;
    while (state.KeepRunning()) times = town.run(frames);
    // This replaces the whole set of counters, so a caller that adds its own has to do so after
    // this call.
    state.counters = {{"mean", times.mean}, {"p99", times.p99}, {"worst", times.worst}};
    state.SetLabel(fmt::format("{} units left, {} kills, state {}", town.units(), town.game.global.zombieskilled + 1,
                               town.fingerprint()));
}

void scene(benchmark::State& state, Populate populate, int units, double zoom) {
    Town town;
    prepare(town, populate, units, zoom);
    measure_frames(state, town);
}

/// A crowd that moves in every frame, with nobody in the way, once its first timers are past.
void in_the_open(benchmark::State& state, int units) {
    constexpr Vec2 corner{500, 500};
    constexpr int frames_to_settle = 70;
    constexpr int frames = 300;
    Town town;
    open_crowd(town, units);
    town.look(corner, default_zoom);
    town.run(frames_to_settle);
    measure_frames(state, town, frames);
}

/// The peak is the whole process's, so this must run before all else.
void memory(benchmark::State& state) {
    // The scene sets counters of its own, which the assignment below replaces with the peak alone.
    scene(state, outbreak, 20'000, zoomed_out);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 2,097,152 becomes 2048.
    state.counters = {{"peak_MB", static_cast<double>(usage.ru_maxrss) / 1024}};
}

// Compares the mean frame at 5,000 and at 20,000 units. With four times the units, a "times" near
// 4 means a linear cost, and one near 16 a quadratic cost.
void growth(benchmark::State& state, double zoom) {
    const auto mean_frame = [zoom](int units) {
        // Each size gets a new town, so the second crowd inherits nothing from the first.
        Town town;
        prepare(town, outbreak, units, zoom);
        return town.run(measured_frames).mean;
    };
    while (state.KeepRunning()) {
        const double few = mean_frame(5'000);
        const double many = mean_frame(20'000);
        state.counters = {{"mean_5000", few}, {"mean_20000", many}, {"times", many / few}};
    }
}

void blood_at_rest(benchmark::State& state, double zoom) {
    constexpr int frames_to_settle = 20;
    Town town;
    town.look(Town::middle, zoom);
    town.scatter({kind::humanblood1}, 100'000, town.game.world.area());
    town.run(frames_to_settle);
    measure_frames(state, town);
}

/// Police in one corner of the map are sent to the other by a real tap.
void order(benchmark::State& state, bool walled_in) {
    constexpr Box yard = Box::around({2700, 2700}, {48, 48});
    Town town;
    World& world = town.game.world;
    // A plain brick is passed as the door, which closes the doorway too and leaves no way in.
    if (walled_in) town.wall_in(yard, kind::brickhorizontal);
    // The town's own police go first, so that the count of walkers at the end concerns those
    // scattered here.
    world.destroy_all(kind::cop);
    town.scatter({kind::cop}, 1000, {50, 50, 650, 650});
    // Sought once the walls stand, and 24 inside the yard's edge, so the goal does not fall on a
    // brick.
    const Vec2 goal = town.free_spot(yard.grown(-24));
    // The camera must be in place before the tap, because to_gui converts the goal through it.
    town.look(goal, default_zoom);
    town.run(warm_up_frames);

    for (Instance& cop : world.all(kind::cop)) cop.selected = 1;
    town.game.input.move_pointer(town.game.camera.to_gui(goal));
    town.game.input.press();
    town.run(2);
    // Released right before the measure, so the frame that handles the release is the first one
    // timed.
    town.game.input.release();
    measure_frames(state, town);

    int walking = 0;
    for (const Instance& cop : world.all(kind::cop)) walking += cop.on_path();
    state.counters["walking"] = walking;
    // Fails when police walk although the goal is walled in, or when none walk although it can be
    // reached. Without this check a broken order would pass as a fast one.
    if ((walking == 0) != walled_in) state.SkipWithError("the order did not do what the measure is about");
}

}  // namespace

void add_frame_measures() {
    constexpr std::pair<const char*, Populate> scenes[] = {
        {"outbreak", outbreak}, {"firefight", firefight}, {"siege", siege}, {"apart", apart}, {"nuke", nuke}};

    add("memory/20000", memory);
    for (const double zoom : {default_zoom, zoomed_out}) {
        for (const auto& [name, populate] : scenes) {
            add(fmt::format("{}/10000/zoom:{}", name, zoom), scene, populate, 10'000, zoom);
        }
        add(fmt::format("growth/zoom:{}", zoom), growth, zoom);
        add(fmt::format("blood/100000/zoom:{}", zoom), blood_at_rest, zoom);
    }
    for (const int units : {5'000, 20'000}) add(fmt::format("open/{}", units), in_the_open, units);
    add("order/reachable", order, false);
    add("order/walled_in", order, true);
}

}  // namespace qx::bench
