#include "runtime/paths/path_grid.h"

#include <algorithm>
#include <bit>
#include <numbers>

namespace qx {

namespace {

constexpr int sign(int value) {
    return (value > 0) - (value < 0);
}

/// A landmark is measured once the searches going near its place, or passing it, have expanded one cell in this many.
/// Measuring it takes about as long, which a group ordered there or a crowd going that way soon makes up.
constexpr std::size_t cells_per_expansion = 16;
/// A landmark is measured where the ways of a share this large of what the searches spent passed.
constexpr std::size_t share_passing = 4;
/// A landmark is measured ahead once the searches have spent this share of what calls for it, and as large a share of
/// it is measured in each frame, since few frames have the searches spend all the rest.
constexpr std::size_t shares_ahead = 8;
/// A landmark serves the goals this near it. Its bounds are looser by twice their distance from it.
constexpr double landmark_reach = 4;
/// Above the rounding of a sum of steps, so that no shortest way is taken for a longer one.
constexpr double slack = 1e-6;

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
    prefetch_ends(first, last);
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

Vec2 PathGrid::centre_of(Place place) const {
    return Vec2{place.x - 0.5, place.y - 0.5} * cell_size_;
}

PathGrid::Step PathGrid::step_towards(Cell from, Cell to) const {
    return {sign(to % stride_ - from % stride_), sign(to / stride_ - from / stride_)};
}

double PathGrid::cost_between(Place from, Place to) {
    const int across = std::abs(to.x - from.x);
    const int down = std::abs(to.y - from.y);
    return std::abs(across - down) + std::numbers::sqrt2 * std::min(across, down);
}

/// The landmarks' distances are of cells that may have changed.
void PathGrid::take_survey() {
    forget_landmarks();
    if (nodes_.empty()) {
        landmarks_.front().make_room(survey_.cell_count());
        ahead_.make_room(survey_.cell_count());
        passes_.resize(survey_.cell_count());
        open_.make_room(static_cast<std::size_t>(columns_ + rows_));
    }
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

/// A crowd's searches start far apart, each where the one before left nothing in the cache, so what the first steps
/// of one read at its two ends is sent for at once. A call to a function that does nothing else would be dropped as
/// one without effect, so it is inlined, and so is what it calls.
[[gnu::always_inline]] inline void PathGrid::prefetch_ends(Cell start, Cell goal) const {
    for (const Cell cell : {start, goal}) {
        survey_.prefetch_region(cell);
        if (!nodes_.empty()) __builtin_prefetch(&nodes_[cell]);
    }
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
    std::size_t expansions = 0;
    bool found = false;
    while (!open_.empty() && !found) {
        const Candidate best = open_.take_best();
        found = best.place.cell == goal;
        if (!found && best.cost == nodes_[best.place.cell].cost) {
            expand(best, end);
            ++expansions;
        }
    }
    if (bound_ == nullptr) note_demand(start, goal, found, expansions);
    return found;
}

/// A new measure begins here rather than where the demand calls for it, so that a busiest doorway that changes back and
/// forth within a frame begins at most one.
void PathGrid::measure_ahead() {
    if (wanted_ahead_ == nowhere) return;
    if (!ahead_begun_ || !ahead_.close_to(wanted_ahead_)) {
        ahead_.begin(wanted_ahead_, survey_.free_cells(), stride_);
        ahead_begun_ = true;
    }
    ahead_.measure_some(survey_.cell_count() / shares_ahead);
}

void PathGrid::forget_landmarks() {
    landmark_count_ = 0;
    ahead_begun_ = false;
    bound_ = nullptr;
    forget_demand();
}

void PathGrid::forget_demand() {
    demand_ = {};
    wanted_ahead_ = nowhere;
    for (const Cell cell : passed_) passes_[cell] = 0;
    passed_.clear();
}

/// Of the landmarks that serve the search, the one by which its way is shortest. One serves the goals near it, and the
/// searches whose start and goal it parts.
const Landmark* PathGrid::landmark_for(Cell start, Cell goal) const {
    const Landmark* best = nullptr;
    double shortest = infinity;
    for (const Landmark& landmark : landmarks()) {
        const bool serves = landmark.distance(goal) <= landmark_reach || landmark.parts(start, goal);
        const double by_it = landmark.distance(start) + landmark.distance(goal);
        if (serves && (best == nullptr || by_it < shortest)) {
            best = &landmark;
            shortest = by_it;
        }
    }
    return best;
}

/// A landmark is measured where the searches that none served have been going, once they have spent enough there, or
/// else in the doorway that their ways passed, once they have spent enough in all and enough of it went that way.
void PathGrid::meet_demand(Cell goal) {
    const std::size_t enough = survey_.cell_count() / cells_per_expansion;
    const bool near = demand_.goal != nowhere && cost_between(place_of(demand_.goal), place_of(goal)) <= landmark_reach;
    if (!near) {
        demand_.goal = goal;
        demand_.near_goal = 0;
    }
    if (demand_.near_goal >= enough) {
        measure_landmark(demand_.goal);
    } else if (demand_.all >= enough) {
        if (const Cell doorway = busy_doorway(); doorway != nowhere) measure_landmark(doorway);
    } else {
        if (demand_.all * shares_ahead >= enough) wanted_ahead_ = busy_doorway();
        return;
    }
    forget_demand();
    demand_.goal = goal;
}

/// The doorway that enough of the demand passed, unless a landmark is there already: it has not parted the ways that
/// passed, and another would not either.
PathGrid::Cell PathGrid::busy_doorway() const {
    const Cell busiest = demand_.busiest;
    const bool passed = busiest != nowhere && passes_[busiest] * share_passing >= demand_.all;
    const bool known =
        std::ranges::any_of(landmarks(), [&](const Landmark& landmark) { return landmark.close_to(busiest); });
    return passed && !known ? busiest : nowhere;
}

/// The landmark takes the place of the oldest, if all are taken. One measured ahead there, or close by, is finished:
/// every landmark bounds the searches exactly, wherever it lies.
void PathGrid::measure_landmark(Cell origin) {
    if (landmark_count_ == most_landmarks) {
        std::ranges::rotate(landmarks_, landmarks_.begin() + 1);
    } else {
        ++landmark_count_;
    }
    Landmark& landmark = landmarks_[landmark_count_ - 1];
    if (ahead_begun_ && ahead_.close_to(origin)) {
        ahead_.finish();
        std::swap(landmark, ahead_);
        ahead_begun_ = false;
    } else {
        landmark.measure(origin, survey_.free_cells(), stride_);
    }
}

/// Counts what a search that no landmark served spent, and on the doorways its way passed.
void PathGrid::note_demand(Cell start, Cell goal, bool found, std::size_t expansions) {
    demand_.all += expansions;
    demand_.near_goal += expansions;
    // One that took fewer steps than its way is long went about straight there, and a landmark would save it little.
    // One that started on its goal spent nothing to count.
    if (!found || expansions == 0 || static_cast<double>(expansions) < nodes_[goal].cost) return;
    const auto pass = [&](Cell cell) {
        // A blocked start is no doorway: no way leads through it.
        if (!free(cell) || !Landmark::doorway_reach(survey_.free_cells(), stride_, cell)) return;
        if (passes_[cell] == 0) passed_.push_back(cell);
        passes_[cell] += static_cast<std::uint32_t>(expansions);
        if (passes_[cell] > passes_[demand_.busiest]) demand_.busiest = cell;
    };
    for (Cell cell = goal; cell != start;) {
        const Cell from = nodes_[cell].from;
        const Cell step = offset_of(step_towards(from, cell));
        for (; cell != from; cell -= step) pass(cell);
    }
    pass(start);
}

/// Bounds the search by a landmark that serves it. If none does, the search counts towards a new one, which is
/// measured once the searches before it have spent enough.
void PathGrid::bound_search(Cell start, Cell goal) {
    bound_ = landmark_for(start, goal);
    if (bound_ == nullptr) {
        meet_demand(goal);
        bound_ = landmark_for(start, goal);
    }
    if (bound_ == nullptr) return;
    goal_from_landmark_ = bound_->distance(goal);
    goal_side_ = bound_->side(goal);
    // A blocked start has no distance from the landmark, and its search no bound.
    longest_way_ = free(start) ? bound_->distance(start) + goal_from_landmark_ + slack : infinity;
}

/// A way through the cell is at least its cost so far and the least length from there to the goal that the landmark
/// shows. The shortest way is at most as long as the one by the landmark.
///
/// Dropping the candidates that lie on no shortest way changes neither the order of the search nor the way it finds.
/// Costs are sums of ones and square roots of two, so such a candidate's cost at a cell exceeds that of a shortest way
/// there by far more than the rounding in `reach`, and cannot keep that way from the cell. Nor does it come up before
/// the goal does by a shortest way. All it could have done is lead to more candidates of its kind.
inline bool PathGrid::off_every_shortest_way(Cell cell, double cost) const {
    return bound_ != nullptr && cost + bound_->shortest_way(cell, goal_from_landmark_, goal_side_) > longest_way_;
}

/// Kept in the search's loop, where a call for each expansion would save and restore all that the loop keeps at hand.
[[gnu::always_inline]] inline void PathGrid::expand(const Candidate& candidate, Place goal) {
    const Place here = candidate.place;
    const Step goalward{sign(goal.x - here.x), sign(goal.y - here.y)};
    Runs jumps = nodes_[here.cell].runs;
    jumps[slot_of(goalward)] = static_cast<std::int16_t>(jump_towards(here, goalward, goal));

    // Which ways are open is past the processor's guessing, so they are sifted without a branch.
    unsigned open_ways = 0;
#pragma GCC unroll 8
    for (std::size_t slot = 0; slot < steps.size(); ++slot) open_ways |= static_cast<unsigned>(jumps[slot] > 0) << slot;
    open_ways &= ~candidate.ways_back;
    for (; open_ways != 0; open_ways &= open_ways - 1) {
        const int slot = std::countr_zero(open_ways);
        const Place next = moved(here, steps[slot], jumps[slot]);
        // What `cost_between` gives for a leap along one step, to the last bit.
        const double cost = candidate.cost + step_costs[slot] * jumps[slot];
        reach(next, here.cell, undoing[slot], cost, goal);
    }
}

/// Kept in the expansion's loop, where a call for each leap would cost about as much as reaching the leap's end.
[[gnu::always_inline]] inline void PathGrid::reach(Place place, Cell from, unsigned ways_back, double cost,
                                                   Place goal) {
    constexpr double rounding = 1e-9;
    if (off_every_shortest_way(place.cell, cost)) return;
    Node& node = nodes_[place.cell];
    if (node.search == searches_ && node.cost <= cost + rounding) return;
    node.search = searches_;
    node.from = from;
    node.cost = cost;
    open_.add({cost + cost_between(place, goal), cost, place, ways_back});
}

inline PathGrid::Place PathGrid::level_with(Place from, Place goal) const {
    const int to_level = std::min(std::abs(goal.x - from.x), std::abs(goal.y - from.y));
    return moved(from, {sign(goal.x - from.x), sign(goal.y - from.y)}, to_level);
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
    return std::abs(across - down) <= std::abs(run_from(level_with(from, goal).cell, onward)) ? to_level : run;
}

/// The way runs through cell centres, except that it leaves from the exact start and ends on the exact goal.
Path PathGrid::trace(Vec2 start, Vec2 goal) {
    const Cell first = cell_at(start);
    const Cell last = cell_at(goal);
    corners_.assign(1, goal);
    const auto pass = [&](Place place) {
        const Vec2 centre = centre_of(place);
        if (place.cell != first && place.cell != last && centre != corners_.back()) corners_.push_back(centre);
    };
    Place here = place_of(last);
    while (here.cell != first) {
        const Place from = place_of(nodes_[here.cell].from);
        const Step step{sign(here.x - from.x), sign(here.y - from.y)};
        pass(here.cell == last ? moved(here, step, -1) : here);
        if (from.cell == first) pass(moved(from, step, 1));
        here = from;
    }
    corners_.push_back(start);
    return {corners_.rbegin(), corners_.rend()};
}

}  // namespace qx
