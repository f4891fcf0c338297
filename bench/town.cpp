/*
 * Runs a whole game without a window and times its frames. The constructor takes the game through
 * start-up to the town map, after which callers place units and walls, aim the camera and run
 * frames. Positions come from a random stream apart from the game's, so a layout does not use up
 * the game's own random numbers. The last drawn picture stays in the town, and the fingerprint
 * includes its size.
 */
#include "town.h"

#include <fmt/format.h>

#include <bit>
#include <ctime>
#include <numeric>

#include "app/catalogue.h"
#include "model/human_record.h"
#include "model/zombie_record.h"
#include "platform/sdl/asset_folder.h"

namespace qx::bench {

Town::Town(Files* saves) : host(sdl::AssetFolder::beside_executable().path(), saves), game(catalogue(), host, 1) {
    game.start();
    while (game.room() == rm_scaler) game.step();
    game.enter(rm_devroom);
}

// Draws spots until one is free, so the area must hold some free ground or the search does not
// end.
Vec2 Town::free_spot(const Box& area, const Box& except) {
    constexpr double elbow_room = 5;
    const auto taken = [this](Kind group, Vec2 spot) {
        return game.world.census().any_within(group, Box::around(spot, {}), elbow_room * elbow_room);
    };
    for (;;) {
        const Vec2 spot = layout_.point(area);
        if (!except.contains(spot) && !taken(kind::block, spot) && !taken(kind::door, spot)) return spot;
    }
}

void Town::scatter(std::initializer_list<Kind> kinds, int count, const Box& area, const Box& except) {
    for (int made = 0; made < count; ++made) {
        // The kinds take turns by index: two kinds and five units give three of the first and two
        // of the second. The list must not be empty.
        game.world.create(std::data(kinds)[made % kinds.size()], free_spot(area, except));
    }
}

void Town::wall_in(const Box& yard, Kind door) {
    constexpr double piece = 16;
    // Snapped to a whole number of pieces, because the loop finds the door by exact comparison. A
    // yard from 1180 to 1820 gets it at 1180 + 16 * 20 = 1500.
    const double doorway = yard.left + piece * std::round(yard.width() / 2 / piece);
    for (double x = yard.left; x <= yard.right; x += piece) {
        game.world.create(x == doorway ? door : kind::brickhorizontal, {x, yard.top});
        game.world.create(kind::brickhorizontal, {x, yard.bottom});
    }
    for (double y = yard.top; y <= yard.bottom; y += piece) {
        game.world.create(kind::brickvertical, {yard.left, y});
        game.world.create(kind::brickvertical, {yard.right, y});
    }
}

void Town::look(Vec2 centre, double zoom) {
    game.global.zoom_level = zoom;
    // Scaled from the room's camera and not from the current size, so repeated calls do not add
    // up.
    game.camera.size = game.room_camera.size * zoom;
    game.camera.centre_on(centre);
}

FrameTimes Town::run(int frames) {
    std::vector<double> times(frames);
    double worst = -1;
    Frame worst_frame = 0;
    for (double& milliseconds : times) {
        const std::clock_t start = std::clock();
        game.step();
        // Taken and dropped, so that commands do not pile up over a long run.
        game.audio.take_commands();
        game.draw(picture);
        milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        // Starting from -1, even a first frame of 0 ms is recorded. Of equal times the earliest
        // frame is kept.
        if (milliseconds > worst) {
            worst = milliseconds;
            worst_frame = game.world.frame();
        }
    }
    // Sorting loses the order of the frames, which is why the worst one was noted in the loop.
    std::ranges::sort(times);
    // The index rounds down: 300 frames give 296, and a single frame gives 0. At least one frame
    // is needed.
    return {std::reduce(times.begin(), times.end()) / frames, times[(frames * 99 - 1) / 100], times.back(),
            worst_frame};
}

std::string Town::fingerprint() const {
    std::uint64_t hash = 0;
    const auto mix = [&hash](double value) {
        // Hashes the exact bits, so even a rounding difference shows, and the order of the values
        // counts.
        hash = (std::rotl(hash, 23) ^ std::bit_cast<std::uint64_t>(value)) * 0x9e3779b97f4a7c15;
    };
    for (std::size_t row = 0; row < kind_tree().size(); ++row) {
        for (Instance& each : game.world.census().exactly(static_cast<Kind>(row)).walk()) {
            for (const double value : {each.position().x, each.position().y, each.direction(), each.speed()})
                mix(value);
            mix(each.id());
            if (each.is(kind::humanPC)) mix(each.as<HumanRecord>().human_hp);
            if (each.is(kind::zombie)) mix(each.as<ZombieRecord>().zombie_health);
        }
    }
    // Draws from a copy, so taking a fingerprint does not advance the game's random stream.
    mix(Random(game.random).angle());
    mix(static_cast<double>(picture.world.size() + picture.gui.size()));
    return fmt::format("{:08x}", hash >> 32);
}

}  // namespace qx::bench
