#include "runtime/grid_survey.h"

#include <algorithm>
#include <functional>

namespace qx {

namespace {

using Step = GridSurvey::Step;

/// In the order of the sweeps. The diagonal runs read the straight ones.
constexpr std::array<Step, 4> straights{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<Step, 4> diagonals{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

/// A run is one cell longer than that of the cell ahead, and ends as that one does.
constexpr int lengthened(int run) {
    return run + (run > 0 ? 1 : -1);
}

int clamped(double cells, int count) {
    return cells > 0 ? static_cast<int>(std::min<double>(cells, count)) : 0;
}

}  // namespace

GridSurvey::GridSurvey(Vec2 room_size, double cell_size)
    : cell_size_(cell_size),
      columns_(static_cast<int>(room_size.x / cell_size)),
      rows_(static_cast<int>(room_size.y / cell_size)),
      stride_(columns_ + 2),
      first_(offset_of({1, 1})),
      last_(offset_of({columns_, rows_})),
      regions_(columns_, rows_) {
    draw({});
    free_ = drawn_;
}

bool GridSurvey::set_obstacles(std::span<const Box> obstacles) {
    draw(obstacles);
    find_changes();
    if (changed_.empty()) return false;
    free_.swap(drawn_);
    if (!measured() || changed_.size() * cells_per_change > free_.size()) {
        measure();
    } else {
        amend();
    }
    return true;
}

void GridSurvey::measure() {
    runs_.resize(free_.size());
    for (const Step straight : straights) sweep(straight);
    for (const Step diagonal : diagonals) sweep(diagonal);
    regions_.label(free_);
    measured_anew_ = true;
    remeasured_.clear();
}

void GridSurvey::draw(std::span<const Box> obstacles) {
    drawn_.assign(static_cast<std::size_t>(stride_) * (rows_ + 2), 0);
    const auto fill = [&](const Box& box, std::uint8_t value) {
        const int left = clamped(std::floor(box.left / cell_size_), columns_);
        const int right = clamped(std::ceil(box.right / cell_size_), columns_);
        const int bottom = clamped(std::ceil(box.bottom / cell_size_), rows_);
        for (int row = clamped(std::floor(box.top / cell_size_), rows_); row < bottom; ++row) {
            std::fill_n(drawn_.begin() + offset_of({left + 1, row + 1}), right - left, value);
        }
    };
    fill({0, 0, infinity, infinity}, 1);
    for (const Box& obstacle : obstacles) fill(obstacle, 0);
}

/// Compares the cells a stretch at a time, which is quick where few have changed.
void GridSurvey::find_changes() {
    constexpr std::size_t stretch = 64;
    changed_.clear();
    for (std::size_t start = 0; start < free_.size(); start += stretch) {
        const std::size_t end = std::min(start + stretch, free_.size());
        if (std::equal(free_.begin() + start, free_.begin() + end, drawn_.begin() + start)) continue;
        for (std::size_t cell = start; cell < end; ++cell) {
            if (free_[cell] != drawn_[cell]) changed_.push_back(static_cast<Cell>(cell));
        }
    }
}

void GridSurvey::amend() {
    measured_anew_ = false;
    remeasured_.clear();
    for (std::vector<Cell>& turned : turned_) turned.clear();
    for (const Step straight : straights) {
        seed_straight(straight);
        remeasure(straight);
    }
    for (const Step diagonal : diagonals) {
        seed_diagonal(diagonal);
        remeasure(diagonal);
    }
    regions_.relabel(free_, changed_);
}

/// A straight run reads the cell ahead, and the cells beside that one and beside its own.
void GridSurvey::seed_straight(Step step) {
    const Cell ahead = offset_of(step);
    const Cell aside = offset_of({step.y, step.x});
    seeds_.clear();
    for (const Cell cell : changed_) {
        for (const Cell reader :
             {cell - ahead, cell - ahead - aside, cell - ahead + aside, cell - aside, cell + aside}) {
            seeds_.push_back(reader);
        }
    }
}

/// A diagonal run reads the cell ahead and the two that the step passes between, and whether the straight runs from the
/// cell ahead find jump points.
void GridSurvey::seed_diagonal(Step step) {
    const Cell ahead = offset_of(step);
    seeds_.clear();
    for (const Cell cell : changed_) {
        for (const Cell reader : {cell - ahead, cell - offset_of({step.x, 0}), cell - offset_of({0, step.y})}) {
            seeds_.push_back(reader);
        }
    }
    for (const Step straight : {Step{step.x, 0}, Step{0, step.y}}) {
        for (const Cell cell : turned_[slot_of(straight)]) seeds_.push_back(cell - ahead);
    }
}

/// From each seed the runs are measured again against the step, until one comes out as it was: each follows from the
/// run of the cell ahead. The seeds are taken in the order of the sweep, so that no run is measured before the one it
/// follows from has come out.
void GridSurvey::remeasure(Step step) {
    const Cell ahead = offset_of(step);
    const int slot = slot_of(step);
    const bool straight = step.x == 0 || step.y == 0;
    if (ahead > 0) {
        std::ranges::sort(seeds_, std::ranges::greater{});
    } else {
        std::ranges::sort(seeds_);
    }
    const auto repeated = std::ranges::unique(seeds_);
    seeds_.erase(repeated.begin(), repeated.end());
    for (const Cell seed : seeds_) {
        for (Cell cell = seed; cell >= first_ && cell <= last_; cell -= ahead) {
            const int run = run_of(cell, step);
            std::int16_t& kept = runs_[cell][slot];
            if (run == kept) break;
            if (straight && (run > 0) != (kept > 0)) turned_[slot].push_back(cell);
            kept = static_cast<std::int16_t>(run);
            remeasured_.push_back(cell);
        }
    }
}

/// Works against the step, so that each cell's run follows from that of the next.
void GridSurvey::sweep(Step step) {
    for (int done = 0; done <= last_ - first_; ++done) {
        const Cell cell = offset_of(step) > 0 ? last_ - done : first_ + done;
        runs_[cell][slot_of(step)] = static_cast<std::int16_t>(run_of(cell, step));
    }
}

inline int GridSurvey::run_of(Cell cell, Step step) const {
    return step.x != 0 && step.y != 0 ? diagonal_run(cell, step) : straight_run(cell, step);
}

inline int GridSurvey::straight_run(Cell cell, Step step) const {
    const Cell next = cell + offset_of(step);
    if (!free(next)) return 0;
    const Cell aside = offset_of({step.y, step.x});
    const bool opens = (free(next + aside) && !free(cell + aside)) || (free(next - aside) && !free(cell - aside));
    return opens ? 1 : lengthened(run_from(next, step));
}

inline int GridSurvey::diagonal_run(Cell cell, Step step) const {
    const Step across{step.x, 0};
    const Step down{0, step.y};
    const Cell next = cell + offset_of(step);
    if (!free(next) || !free(cell + offset_of(across)) || !free(cell + offset_of(down))) return 0;
    const bool opens = run_from(next, across) > 0 || run_from(next, down) > 0;
    return opens ? 1 : lengthened(run_from(next, step));
}

}  // namespace qx
