#include "runtime/path_grid.h"

#include <algorithm>
#include <bit>
#include <numbers>
#include <utility>

namespace qx {

namespace {

constexpr int sign(int value) {
    return (value > 0) - (value < 0);
}

/// A landmark is measured once the searches going near its place have expanded one cell in this many. Measuring it
/// costs about twice as much, which a group ordered there soon makes up.
constexpr std::size_t cells_per_expansion = 8;
/// A landmark serves the goals this near it. Its bounds are looser by twice their distance from it.
constexpr double landmark_reach = 4;
/// Above the rounding of a sum of steps, so that no shortest way is taken for a longer one.
constexpr double slack = 1e-6;

constexpr int band_of(double distance) {
    return static_cast<int>(distance);
}

}  // namespace

PathGrid::PathGrid(Vec2 room_size, double cell_size)
    : cell_size_(cell_size),
      survey_(room_size, cell_size),
      columns_(survey_.columns()),
      rows_(survey_.rows()),
      stride_(survey_.stride()) {}

void PathGrid::set_obstacles(std::span<const Box> obstacles) {
    if (survey_.set_obstacles(obstacles)) take_survey();
}

bool PathGrid::blocked(Vec2 point) const {
    return !free(cell_at(point));
}

std::optional<Path> PathGrid::plan(Vec2 start, Vec2 goal) {
    const Cell first = cell_at(start);
    const Cell last = cell_at(goal);
    if (first == nowhere || !free(last)) return std::nullopt;
    if (nodes_.empty()) {
        survey_.measure();
        take_survey();
    }
    if (!connected(first, last) || !search(first, last)) return std::nullopt;
    return trace(start, goal);
}

PathGrid::Cell PathGrid::cell_at(Vec2 point) const {
    const Vec2 place = point / cell_size_;
    const bool on_grid = place.x >= 0 && place.x < columns_ && place.y >= 0 && place.y < rows_;
    return on_grid ? offset_of({static_cast<int>(place.x) + 1, static_cast<int>(place.y) + 1}) : nowhere;
}

Vec2 PathGrid::centre_of(Cell cell) const {
    const int row = cell / stride_;
    return Vec2{cell % stride_ - 0.5, row - 0.5} * cell_size_;
}

PathGrid::Step PathGrid::step_towards(Cell from, Cell to) const {
    return {sign(to % stride_ - from % stride_), sign(to / stride_ - from / stride_)};
}

double PathGrid::cost_between(Place from, Place to) {
    const int across = std::abs(to.x - from.x);
    const int down = std::abs(to.y - from.y);
    return std::abs(across - down) + std::numbers::sqrt2 * std::min(across, down);
}

/// The landmark's distances are of cells that may have changed.
void PathGrid::take_survey() {
    landmark_.cell = nowhere;
    demand_ = {};
    const bool all = nodes_.empty() || survey_.measured_anew();
    nodes_.resize(survey_.cell_count());
    for (std::size_t slot = 0; slot < steps.size(); ++slot) {
        const std::span<const std::int16_t> runs = survey_.runs_in(slot);
        if (all) {
            for (std::size_t cell = 0; cell < nodes_.size(); ++cell) nodes_[cell].runs[slot] = runs[cell];
        } else {
            for (const Cell cell : survey_.remeasured(slot)) nodes_[cell].runs[slot] = runs[cell];
        }
    }
}

inline int PathGrid::run_from(Cell cell, Step step) const {
    return nodes_[cell].runs[slot_of(step)];
}

bool PathGrid::connected(Cell start, Cell goal) const {
    return std::ranges::any_of(std::array{0, 1, -1, stride_, -stride_},
                               [&](Cell offset) { return survey_.region(start + offset) == survey_.region(goal); });
}

bool PathGrid::search(Cell start, Cell goal) {
    ++searches_;
    bound_search(start, goal);
    const Place end = place_of(goal);
    open_.restart(cost_between(place_of(start), end));
    reach(place_of(start), start, 0, 0, end);
    while (!open_.empty()) {
        const Candidate best = open_.take_best();
        if (best.place.cell == goal) return true;
        if (best.cost == nodes_[best.place.cell].cost) {
            expand(best, end);
            if (!bounded_) ++demand_.expansions;
        }
    }
    return false;
}

bool PathGrid::landmark_serves(Cell goal) const {
    return landmark_.cell != nowhere && landmark_.distances[goal] <= landmark_reach;
}

/// Dijkstra's search, with the open cells filed in bands one unit of distance wide. No step is shorter than that, so
/// when a band comes up its cells are as near as they will get, and the order they are taken in does not matter.
void PathGrid::measure_landmark(Cell origin) {
    landmark_.cell = origin;
    std::vector<double>& distances = landmark_.distances;
    // A blocked cell starts at no distance, so that no step improves on it and none goes into it.
    distances.resize(survey_.cell_count());
    std::ranges::transform(survey_.free_cells(), distances.begin(),
                           [](std::uint8_t free) { return free != 0 ? infinity : 0; });
    distances[origin] = 0;
    bands_[0].push_back(origin);
    // No step leads past the band after next, which stays empty until this one is taken.
    for (int band = 0; !bands_[0].empty() || !bands_[1].empty(); ++band) {
        for (const Cell cell : bands_[0]) {
            // One that has come nearer since it was filed here has been taken in its nearer band.
            if (band_of(distances[cell]) == band) step_from(cell, band);
        }
        bands_[0].clear();
        std::ranges::rotate(bands_, bands_.begin() + 1);
    }
}

/// Steps from a cell of the band to its neighbours.
inline void PathGrid::step_from(Cell cell, int band) {
    std::vector<double>& distances = landmark_.distances;
    const double distance = distances[cell];
    const auto step = [&](Cell neighbour, double through) {
        if (through < distances[neighbour]) come_nearer(neighbour, through, band);
    };
    const double straight = distance + 1;
    const double diagonal = distance + std::numbers::sqrt2;
    const Cell up = -stride_;
    const Cell down = stride_;
    step(cell + up, straight);
    step(cell - 1, straight);
    step(cell + 1, straight);
    step(cell + down, straight);
    // A diagonal step cuts no blocked corner.
    const bool left = free(cell - 1);
    const bool right = free(cell + 1);
    if (free(cell + up)) {
        if (left) step(cell + up - 1, diagonal);
        if (right) step(cell + up + 1, diagonal);
    }
    if (free(cell + down)) {
        if (left) step(cell + down - 1, diagonal);
        if (right) step(cell + down + 1, diagonal);
    }
}

/// Files a cell that a step from the band has brought nearer, one or two bands on.
void PathGrid::come_nearer(Cell cell, double distance, int band) {
    double& known = landmark_.distances[cell];
    // One that stays in its band is filed there already, and reads its distance when it comes up.
    const int reached = band_of(distance);
    const bool filed = known < reached + 1;
    known = distance;
    if (!filed) bands_[reached - band].push_back(cell);
}

/// Bounds the search by the landmark, if that serves the goal. Otherwise the search counts towards a landmark where
/// the searches before it have been going, if it goes near there too, and one is measured once they have spent enough.
void PathGrid::bound_search(Cell start, Cell goal) {
    if (!landmark_serves(goal)) {
        const bool near =
            demand_.goal != nowhere && cost_between(place_of(demand_.goal), place_of(goal)) <= landmark_reach;
        if (!near) demand_ = {goal, 0};
        if (demand_.expansions * cells_per_expansion >= survey_.cell_count()) {
            measure_landmark(demand_.goal);
            demand_ = {goal, 0};
        }
    }
    bounded_ = landmark_serves(goal);
    if (!bounded_) return;
    goal_from_landmark_ = landmark_.distances[goal];
    // A blocked start has no distance from the landmark, and its search no bound.
    longest_way_ = free(start) ? landmark_.distances[start] + goal_from_landmark_ + slack : infinity;
}

/// A way through the cell is at least its cost so far and the difference of the cell's and the goal's distances from
/// the landmark. The shortest way is at most as long as the one by the landmark.
///
/// Dropping the candidates that lie on no shortest way changes neither the order of the search nor the way it finds.
/// Costs are sums of ones and square roots of two, so such a candidate's cost at a cell exceeds that of a shortest way
/// there by far more than the rounding in `reach`, and cannot keep that way from the cell. Nor does it come up before
/// the goal does by a shortest way. All it could have done is lead to more candidates of its kind.
inline bool PathGrid::off_every_shortest_way(Cell cell, double cost) const {
    return bounded_ && cost + std::abs(landmark_.distances[cell] - goal_from_landmark_) > longest_way_;
}

inline void PathGrid::expand(const Candidate& candidate, Place goal) {
    const Place here = candidate.place;
    const Step goalward{sign(goal.x - here.x), sign(goal.y - here.y)};
    Runs jumps = nodes_[here.cell].runs;
    jumps[slot_of(goalward)] = static_cast<std::int16_t>(jump_towards(here, goalward, goal));

    // Which ways are open is past the processor's guessing, so they are sifted without a branch.
    unsigned open_ways = 0;
#pragma GCC unroll 8
    for (std::size_t slot = 0; slot < steps.size(); ++slot) open_ways |= static_cast<unsigned>(jumps[slot] > 0) << slot;
    for (open_ways &= ~candidate.ways_back; open_ways != 0; open_ways &= open_ways - 1) {
        const int slot = std::countr_zero(open_ways);
        const Place next = moved(here, steps[slot], jumps[slot]);
        reach(next, here.cell, ways_against(steps[slot]), candidate.cost + cost_between(here, next), goal);
    }
}

inline unsigned PathGrid::ways_against(Step step) {
    // By the order of `steps`, the first being the lowest bit.
    constexpr std::array across{0b10010100U, 0U, 0b00101001U};
    constexpr std::array down{0b11100000U, 0U, 0b00000111U};
    return across[step.x + 1] | down[step.y + 1];
}

inline void PathGrid::reach(Place place, Cell from, unsigned ways_back, double cost, Place goal) {
    constexpr double rounding = 1e-9;
    if (off_every_shortest_way(place.cell, cost)) return;
    Node& node = nodes_[place.cell];
    if (node.search == searches_ && node.cost <= cost + rounding) return;
    node.search = searches_;
    node.from = from;
    node.cost = cost;
    open_.add({cost + cost_between(place, goal), cost, place, ways_back});
}

/// A diagonal jump stops level with the goal, if a straight run leads on to it from there.
inline int PathGrid::jump_towards(Place from, Step step, Place goal) const {
    const int across = std::abs(goal.x - from.x);
    const int down = std::abs(goal.y - from.y);
    const int run = run_from(from.cell, step);
    if (across == 0 || down == 0) return across + down <= std::abs(run) ? across + down : run;

    const int to_level = std::min(across, down);
    if (to_level > std::abs(run)) return run;
    const Step onward = across > down ? Step{step.x, 0} : Step{0, step.y};
    return std::abs(across - down) <= std::abs(run_from(moved(from, step, to_level).cell, onward)) ? to_level : run;
}

/// The way runs through cell centres, except that it leaves from the exact start and ends on the exact goal.
Path PathGrid::trace(Vec2 start, Vec2 goal) const {
    const Cell first = cell_at(start);
    const Cell last = cell_at(goal);
    Path path{goal};
    const auto pass = [&](Cell cell) {
        if (cell != first && cell != last && centre_of(cell) != path.back()) path.push_back(centre_of(cell));
    };
    for (Cell cell = last; cell != first; cell = nodes_[cell].from) {
        const Cell from = nodes_[cell].from;
        const Cell step = offset_of(step_towards(from, cell));
        pass(cell == last ? cell - step : cell);
        if (from == first) pass(first + step);
    }
    path.push_back(start);
    std::ranges::reverse(path);
    return path;
}

}  // namespace qx
