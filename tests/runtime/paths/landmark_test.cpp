#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <queue>

#include "runtime/paths/grid_survey.h"
#include "runtime/paths/landmark.h"
#include "runtime/random.h"

// A landmark's distances and the bounds it sets, against plain searches.
namespace qx {
namespace {

constexpr double cell_size = 6;

/// Dijkstra's search over the free cells, stepping as a path does.
std::vector<double> plain_distances(const GridSurvey& grid, int from) {
    std::vector<double> distances(grid.cell_count(), infinity);
    using Open = std::pair<double, int>;
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    distances[from] = 0;
    open.emplace(0, from);
    while (!open.empty()) {
        const auto [distance, cell] = open.top();
        open.pop();
        if (distance > distances[cell]) continue;
        for (const GridSurvey::Step step : GridSurvey::steps) {
            const int next = cell + step.y * grid.stride() + step.x;
            const bool diagonal = step.x != 0 && step.y != 0;
            if (!grid.free(next)) continue;
            if (diagonal && (!grid.free(cell + step.x) || !grid.free(cell + step.y * grid.stride()))) continue;
            const double through = distance + (diagonal ? std::numbers::sqrt2 : 1);
            if (through >= distances[next]) continue;
            distances[next] = through;
            open.emplace(through, next);
        }
    }
    return distances;
}

/// The cells that straight steps join, once those as near the origin as `reach` and those it cannot reach are left out,
/// numbered from 1; 0 for those left out.
std::vector<int> plain_sides(const GridSurvey& grid, const std::vector<double>& from_origin, int reach) {
    std::vector<int> sides(grid.cell_count(), 0);
    const auto open = [&](int cell) {
        return grid.free(cell) && from_origin[cell] != infinity && from_origin[cell] > reach;
    };
    int count = 0;
    for (int seed = 0; std::cmp_less(seed, sides.size()); ++seed) {
        if (!open(seed) || sides[seed] != 0) continue;
        sides[seed] = ++count;
        std::vector<int> open_cells{seed};
        while (!open_cells.empty()) {
            const int cell = open_cells.back();
            open_cells.pop_back();
            for (const int next : {cell - 1, cell + 1, cell - grid.stride(), cell + grid.stride()}) {
                if (!open(next) || sides[next] != 0) continue;
                sides[next] = count;
                open_cells.push_back(next);
            }
        }
    }
    return sides;
}

/// Rows and columns of walls with doorways in them, and clutter between.
std::vector<Box> walls_with_doorways(Random& random, Vec2 room) {
    std::vector<Box> walls;
    for (double x = random.real(30, 60); x < room.x; x += random.real(40, 90)) {
        for (double y = 0; y < room.y;) {
            const double door = random.real(6, 30);
            const double length = random.real(20, 80);
            walls.push_back({x, y, x + random.real(2, 8), y + length});
            y += length + door;
        }
    }
    for (int box = 0; box < 25; ++box) {
        walls.push_back(Box::around(random.point(Box::between({}, room)), Vec2{random.real(1, 9), random.real(1, 9)}));
    }
    return walls;
}

/// From every cell to goals near and far, with the landmark in doorways and elsewhere, the least length it gives is no
/// more than the shortest way. Many of the ways across a doorway are bounded by its sides. One landmark is measured
/// again and again, as a grid's are, so nothing of an earlier measure may linger, and some measures are left
/// unfinished.
TEST(Landmark, BoundsNoWayBelowItsLength) {
    Random random(4);
    const Vec2 room = Vec2{50, 36} * cell_size;
    Landmark landmark;
    int doorways = 0;
    int parted = 0;
    for (int scene = 0; scene < 20 && !HasFailure(); ++scene) {
        GridSurvey grid(room, cell_size);
        grid.set_obstacles(walls_with_doorways(random, room));
        std::vector<int> free_cells;
        for (int cell = 0; std::cmp_less(cell, grid.cell_count()); ++cell) {
            if (grid.free(cell)) free_cells.push_back(cell);
        }
        const auto any_free = [&] { return free_cells[random.integer(0, static_cast<int>(free_cells.size()) - 1)]; };
        const auto in_doorway = [&](int cell) {
            return Landmark::doorway_reach(grid.free_cells(), grid.stride(), cell).has_value();
        };
        std::vector<std::pair<int, std::vector<double>>> goals;
        for (int goal = 0; goal < 8; ++goal) {
            const int cell = any_free();
            goals.emplace_back(cell, plain_distances(grid, cell));
        }
        for (int pick = 0; pick < 6 && !HasFailure(); ++pick) {
            // Mostly in a doorway.
            int origin = any_free();
            for (int tries = 0; tries < 200 && pick % 3 != 0 && !in_doorway(origin); ++tries) origin = any_free();
            doorways += in_doorway(origin) ? 1 : 0;
            // Some follow a measure given up part of the way, and every other one is measured a few cells at a time,
            // as one measured ahead is.
            if (pick % 3 == 1) {
                landmark.begin(any_free(), grid.free_cells(), grid.stride());
                landmark.measure_some(static_cast<std::size_t>(random.integer(1, 300)));
            }
            if (pick % 2 == 0) {
                landmark.measure(origin, grid.free_cells(), grid.stride());
            } else {
                landmark.begin(origin, grid.free_cells(), grid.stride());
                while (!landmark.measured()) landmark.measure_some(static_cast<std::size_t>(random.integer(1, 200)));
            }
            const std::vector<double> from_origin = plain_distances(grid, origin);
            for (const int cell : free_cells) {
                if (from_origin[cell] == infinity) {
                    ASSERT_EQ(landmark.distance(cell), infinity);
                } else {
                    ASSERT_NEAR(landmark.distance(cell), from_origin[cell], 1e-9);
                }
            }
            // The sides part the cells as a plain flood does, each by a number of its own.
            const std::optional<int> reach = Landmark::doorway_reach(grid.free_cells(), grid.stride(), origin);
            const std::vector<int> sides = plain_sides(grid, from_origin, reach.value_or(0));
            std::map<int, int> side_of_part;
            std::map<int, int> part_of_side;
            for (int cell = 0; std::cmp_less(cell, grid.cell_count()); ++cell) {
                const int part = reach ? sides[cell] : 0;
                ASSERT_EQ(landmark.side(cell) == 0, part == 0) << "scene " << scene << ", cell " << cell;
                if (part == 0) continue;
                ASSERT_EQ(side_of_part.try_emplace(part, landmark.side(cell)).first->second, landmark.side(cell));
                ASSERT_EQ(part_of_side.try_emplace(landmark.side(cell), part).first->second, part);
            }
            for (const auto& [goal, to_goal] : goals) {
                // A landmark serves only goals that it reaches.
                if (landmark.distance(goal) == infinity) continue;
                for (const int cell : free_cells) {
                    if (to_goal[cell] == infinity) continue;
                    parted += landmark.parts(cell, goal) ? 1 : 0;
                    ASSERT_LE(landmark.shortest_way(cell, landmark.distance(goal), landmark.side(goal)),
                              to_goal[cell] + 1e-9)
                        << "scene " << scene << ", landmark at " << origin << ", from " << cell << " to " << goal;
                }
            }
        }
    }
    EXPECT_GT(doorways, 60);
    EXPECT_GT(parted, 2000);
}

/// A measure spread over frames reads the grid's cells where they lie, so a rebuild between its shares that changes no
/// cell must leave them as they were, however its walls are listed.
TEST(Landmark, AMeasureSpreadOverRebuildsThatChangeNoCellFindsTheTrueDistances) {
    Random random(6);
    const Vec2 room = Vec2{50, 36} * cell_size;
    const Box block = Box::around(room / 2, {60, 30});
    std::vector<Box> walls = walls_with_doorways(random, room);
    walls.push_back(block);
    GridSurvey grid(room, cell_size);
    grid.set_obstacles(walls);
    const int origin = static_cast<int>(grid.cell_count()) - 2 * grid.stride() - 2;
    ASSERT_TRUE(grid.free(origin));

    Landmark spread;
    spread.begin(origin, grid.free_cells(), grid.stride());
    spread.measure_some(100);
    // Listed the other way round, the walls are all drawn again; listed with the block twice, only its cells are.
    std::ranges::reverse(walls);
    ASSERT_FALSE(grid.set_obstacles(walls));
    walls.push_back(block);
    ASSERT_FALSE(grid.set_obstacles(walls));
    spread.finish();

    const std::vector<double> plain = plain_distances(grid, origin);
    for (int cell = 0; std::cmp_less(cell, grid.cell_count()); ++cell) {
        if (!grid.free(cell)) continue;
        if (plain[cell] == infinity) {
            ASSERT_EQ(spread.distance(cell), infinity) << "cell " << cell;
        } else {
            ASSERT_NEAR(spread.distance(cell), plain[cell], 1e-9) << "cell " << cell;
        }
    }
}

}  // namespace
}  // namespace qx
