#include "runtime/path_grid.h"

#include <algorithm>
#include <numbers>
#include <utility>

namespace qx {

namespace {

constexpr int sign(int value) {
    return (value > 0) - (value < 0);
}

constexpr std::size_t run_slot(int x, int y) {
    return x != 0 ? (x > 0 ? 0 : 1) : (y > 0 ? 2 : 3);
}

int clamped(double cells, int count) {
    return cells > 0 ? static_cast<int>(std::min<double>(cells, count)) : 0;
}

/// Orders the open list: the best estimate first, and of equal ones the one that has come furthest.
constexpr auto less_promising = [](const auto& a, const auto& b) {
    if (a.estimate != b.estimate) return a.estimate > b.estimate;
    return a.cost != b.cost ? a.cost < b.cost : a.cell < b.cell;
};

}  // namespace

PathGrid::PathGrid(Vec2 room_size, double cell_size)
    : cell_size_(cell_size),
      columns_(static_cast<int>(room_size.x / cell_size)),
      rows_(static_cast<int>(room_size.y / cell_size)),
      stride_(columns_ + 2) {
    set_obstacles({});
}

void PathGrid::set_obstacles(std::span<const Box> obstacles) {
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(stride_) * (rows_ + 2));
    const auto fill = [&](const Box& box, std::uint8_t value) {
        const int left = clamped(std::floor(box.left / cell_size_), columns_);
        const int right = clamped(std::ceil(box.right / cell_size_), columns_);
        const int bottom = clamped(std::ceil(box.bottom / cell_size_), rows_);
        for (int row = clamped(std::floor(box.top / cell_size_), rows_); row < bottom; ++row) {
            std::fill_n(cells.begin() + offset_of({left + 1, row + 1}), right - left, value);
        }
    };
    fill({0, 0, infinity, infinity}, 1);
    for (const Box& obstacle : obstacles) fill(obstacle, 0);

    if (cells == free_) return;
    free_ = std::move(cells);
    surveyed_ = false;
}

bool PathGrid::blocked(Vec2 point) const {
    return !free(cell_at(point));
}

std::optional<Path> PathGrid::plan(Vec2 start, Vec2 goal) {
    const Cell first = cell_at(start);
    const Cell last = cell_at(goal);
    if (first == nowhere || !free(last)) return std::nullopt;
    if (!surveyed_) survey();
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

double PathGrid::cost_between(Cell from, Cell to) const {
    const int across = std::abs(to % stride_ - from % stride_);
    const int down = std::abs(to / stride_ - from / stride_);
    return std::abs(across - down) + std::numbers::sqrt2 * std::min(across, down);
}

void PathGrid::survey() {
    label_regions();
    runs_.resize(free_.size());
    for (const Step step : {Step{1, 0}, Step{-1, 0}, Step{0, 1}, Step{0, -1}}) measure_runs(step);
    visits_.resize(free_.size());
    surveyed_ = true;
}

void PathGrid::label_regions() {
    regions_.assign(free_.size(), 0);
    std::vector<Cell> pending;
    for (Cell seed = 0; std::cmp_less(seed, free_.size()); ++seed) {
        const auto claim = [&](Cell cell) {
            if (!free(cell) || regions_[cell] != 0) return;
            regions_[cell] = seed;
            pending.push_back(cell);
        };
        claim(seed);
        while (!pending.empty()) {
            const Cell cell = pending.back();
            pending.pop_back();
            for (const Cell offset : {stride_, -stride_, 1, -1}) claim(cell + offset);
        }
    }
}

/// Works against the step, so that each cell's run follows from that of the next.
void PathGrid::measure_runs(Step step) {
    const Cell ahead = offset_of(step);
    const Cell aside = offset_of({step.y, step.x});
    const std::size_t slot = run_slot(step.x, step.y);
    const Cell first = offset_of({1, 1});
    const Cell last = offset_of({columns_, rows_});
    for (int done = 0; done <= last - first; ++done) {
        const Cell cell = ahead > 0 ? last - done : first + done;
        const Cell next = cell + ahead;
        int run = 0;
        if (free(next)) {
            const bool opens =
                (free(next + aside) && !free(cell + aside)) || (free(next - aside) && !free(cell - aside));
            const int beyond = runs_[next][slot];
            run = opens ? 1 : beyond + (beyond > 0 ? 1 : -1);
        }
        runs_[cell][slot] = static_cast<std::int16_t>(run);
    }
}

bool PathGrid::connected(Cell start, Cell goal) const {
    return std::ranges::any_of(std::array{0, 1, -1, stride_, -stride_},
                               [&](Cell offset) { return regions_[start + offset] == regions_[goal]; });
}

bool PathGrid::search(Cell start, Cell goal) {
    ++searches_;
    open_.clear();
    reach(start, start, 0, goal);
    while (!open_.empty()) {
        std::ranges::pop_heap(open_, less_promising);
        const Candidate best = open_.back();
        open_.pop_back();
        if (best.cell == goal) return true;
        if (best.cost == visits_[best.cell].cost) expand(best, goal);
    }
    return false;
}

void PathGrid::expand(const Candidate& candidate, Cell goal) {
    const Cell cell = candidate.cell;
    const Step came = step_towards(visits_[cell].from, cell);
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            const bool turns_back = x * came.x < 0 || y * came.y < 0;
            if ((x == 0 && y == 0) || turns_back) continue;
            const Cell next =
                x != 0 && y != 0 ? jump_diagonally(cell, {x, y}, goal) : jump_straight(cell, {x, y}, goal);
            if (next != nowhere) reach(next, cell, candidate.cost + cost_between(cell, next), goal);
        }
    }
}

void PathGrid::reach(Cell cell, Cell from, double cost, Cell goal) {
    constexpr double rounding = 1e-9;
    Visit& visit = visits_[cell];
    if (visit.search == searches_ && visit.cost <= cost + rounding) return;
    visit = {searches_, from, cost};
    open_.push_back({cost + cost_between(cell, goal), cost, cell});
    std::ranges::push_heap(open_, less_promising);
}

PathGrid::Cell PathGrid::jump_straight(Cell from, Step step, Cell goal) const {
    const int run = runs_[from][run_slot(step.x, step.y)];
    const Cell ahead = offset_of(step);
    const Cell end = from + std::abs(run) * ahead;
    const bool passes_goal = goal >= std::min(from, end) && goal <= std::max(from, end) && (goal - from) % ahead == 0;
    if (passes_goal) return goal;
    return run > 0 ? end : nowhere;
}

PathGrid::Cell PathGrid::jump_diagonally(Cell from, Step step, Cell goal) const {
    const Step across{step.x, 0};
    const Step down{0, step.y};
    Cell cell = from;
    while (free(cell + offset_of(across)) && free(cell + offset_of(down)) && free(cell + offset_of(step))) {
        cell += offset_of(step);
        if (jump_straight(cell, across, goal) != nowhere || jump_straight(cell, down, goal) != nowhere) return cell;
    }
    return nowhere;
}

/// The way runs through cell centres, except that it leaves from the exact start and ends on the exact goal.
Path PathGrid::trace(Vec2 start, Vec2 goal) const {
    const Cell first = cell_at(start);
    const Cell last = cell_at(goal);
    Path path{goal};
    const auto pass = [&](Cell cell) {
        if (cell != first && cell != last && centre_of(cell) != path.back()) path.push_back(centre_of(cell));
    };
    for (Cell cell = last; cell != first; cell = visits_[cell].from) {
        const Cell from = visits_[cell].from;
        const Cell step = offset_of(step_towards(from, cell));
        pass(cell == last ? cell - step : cell);
        if (from == first) pass(first + step);
    }
    path.push_back(start);
    std::ranges::reverse(path);
    return path;
}

}  // namespace qx
