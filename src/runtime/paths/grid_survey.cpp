#include "runtime/paths/grid_survey.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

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

/// How many boxes have come and how many have gone where the lists of obstacles now and before part: the fewest on one
/// side that bring them together again within a few boxes, or else one on each, as for a box that has moved.
std::pair<std::size_t, std::size_t> parting(std::span<const Box> now, std::span<const Box> before) {
    constexpr std::size_t reach = 256;
    if (now.empty() || before.empty()) return {now.size(), before.size()};
    for (std::size_t ahead = 1; ahead <= reach; ++ahead) {
        if (ahead < now.size() && now[ahead] == before.front()) return {ahead, 0};
        if (ahead < before.size() && before[ahead] == now.front()) return {0, ahead};
    }
    return {1, 1};
}

}  // namespace

/// A straight run ends before a blocked cell, and finds a jump point where the way beside it opens.
struct GridSurvey::StraightRun {
    StraightRun(const GridSurvey& survey, Step step)
        : free(survey.free_.data()),
          runs(survey.runs_[slot_of(step)].data()),
          ahead(survey.offset_of(step)),
          aside(survey.offset_of({step.y, step.x})) {}

    int operator()(Cell cell) const {
        const Cell next = cell + ahead;
        if (free[next] == 0) return 0;
        const bool opens = (free[next + aside] != 0 && free[cell + aside] == 0) ||
                           (free[next - aside] != 0 && free[cell - aside] == 0);
        return opens ? 1 : lengthened(runs[next]);
    }

    const std::uint8_t* free;
    const std::int16_t* runs;
    Cell ahead;
    Cell aside;
};

/// A diagonal run cuts no corner, and finds a jump point where a straight run from the cell ahead does.
struct GridSurvey::DiagonalRun {
    DiagonalRun(const GridSurvey& survey, Step step)
        : free(survey.free_.data()),
          runs(survey.runs_[slot_of(step)].data()),
          across_runs(survey.runs_[slot_of({step.x, 0})].data()),
          down_runs(survey.runs_[slot_of({0, step.y})].data()),
          ahead(survey.offset_of(step)),
          across(survey.offset_of({step.x, 0})),
          down(survey.offset_of({0, step.y})) {}

    int operator()(Cell cell) const {
        const Cell next = cell + ahead;
        if (free[next] == 0 || free[cell + across] == 0 || free[cell + down] == 0) return 0;
        const bool opens = across_runs[next] > 0 || down_runs[next] > 0;
        return opens ? 1 : lengthened(runs[next]);
    }

    const std::uint8_t* free;
    const std::int16_t* runs;
    const std::int16_t* across_runs;
    const std::int16_t* down_runs;
    Cell ahead;
    Cell across;
    Cell down;
};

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
    // The same boxes block the same cells.
    if (std::ranges::equal(obstacles, obstacles_)) return false;
    redraw(obstacles);
    obstacles_.assign(obstacles.begin(), obstacles.end());
    if (changed_.empty()) return false;
    if (!measured() || !amended()) measure();
    return true;
}

void GridSurvey::measure() {
    for (std::vector<std::int16_t>& runs : runs_) runs.resize(free_.size());
    for (const Step straight : straights) sweep(StraightRun(*this, straight), straight);
    for (const Step diagonal : diagonals) sweep(DiagonalRun(*this, diagonal), diagonal);
    regions_.label(free_);
    measured_anew_ = true;
    for (std::vector<Cell>& cells : remeasured_) cells.clear();
}

GridSurvey::Area GridSurvey::cells_under(const Box& box) const {
    return {clamped(std::floor(box.left / cell_size_), columns_), clamped(std::floor(box.top / cell_size_), rows_),
            clamped(std::ceil(box.right / cell_size_), columns_), clamped(std::ceil(box.bottom / cell_size_), rows_)};
}

/// Draws the cells again where boxes have come or gone, and notes those that change. Those that stay keep their order,
/// so the two lists are walked side by side, and where they part, the boxes up to where they meet again have come or
/// gone. Any pairing of the same boxes would do: the cells of the others hold all that can change.
void GridSurvey::redraw(std::span<const Box> obstacles) {
    const std::span<const Box> before = obstacles_;
    const std::size_t most = std::min(obstacles.size(), before.size()) / boxes_per_change;
    areas_.clear();
    std::size_t differing = 0;
    const auto differ = [&](std::span<const Box> boxes) {
        differing += boxes.size();
        for (const Box& box : boxes) take_in(cells_under(box));
    };
    std::size_t now = 0;
    std::size_t then = 0;
    while ((now < obstacles.size() || then < before.size()) && differing <= most) {
        if (now < obstacles.size() && then < before.size() && obstacles[now] == before[then]) {
            ++now;
            ++then;
            continue;
        }
        const auto [come, gone] = parting(obstacles.subspan(now), before.subspan(then));
        differ(obstacles.subspan(now, come));
        differ(before.subspan(then, gone));
        now += come;
        then += gone;
    }
    if (differing > most) {
        draw(obstacles);
        find_changes();
        // A landmark measured over frames reads the cells where they lie.
        if (!changed_.empty()) free_.swap(drawn_);
        return;
    }
    changed_.clear();
    for (const Area area : areas_) draw_within(area, obstacles);
}

/// Adds the cells to an area that they lie near, or else to an area of their own, or once there are many, to the one
/// that grows least by them. Each area costs a look at every box, and each cell of it a drawing.
void GridSurvey::take_in(Area cells) {
    constexpr int near = 8;
    constexpr std::size_t most_areas = 8;
    if (cells.empty()) return;
    const auto joined = [&](Area area) {
        return Area{std::min(area.left, cells.left), std::min(area.top, cells.top), std::max(area.right, cells.right),
                    std::max(area.bottom, cells.bottom)};
    };
    const auto size = [](Area area) { return (area.right - area.left) * (area.bottom - area.top); };
    for (Area& area : areas_) {
        const bool close = cells.left < area.right + near && area.left < cells.right + near &&
                           cells.top < area.bottom + near && area.top < cells.bottom + near;
        if (!close) continue;
        area = joined(area);
        return;
    }
    if (areas_.size() < most_areas) {
        areas_.push_back(cells);
        return;
    }
    Area& least = *std::ranges::min_element(areas_, {}, [&](Area area) { return size(joined(area)) - size(area); });
    least = joined(least);
}

void GridSurvey::draw(std::span<const Box> obstacles) {
    drawn_.assign(static_cast<std::size_t>(stride_) * (rows_ + 2), 0);
    const auto fill = [&](Area area, std::uint8_t value) {
        for (int row = area.top; row < area.bottom; ++row) {
            std::fill_n(drawn_.begin() + offset_of({area.left + 1, row + 1}), area.right - area.left, value);
        }
    };
    fill({0, 0, columns_, rows_}, 1);
    for (const Box& obstacle : obstacles) fill(cells_under(obstacle), 0);
}

/// Draws the cells of the area alone, from the boxes that may reach it, and notes those that change. A box that
/// reaches no cell within a cell of the area is left out without working out its cells.
void GridSurvey::draw_within(Area area, std::span<const Box> obstacles) {
    const int width = area.right - area.left;
    drawn_.assign(static_cast<std::size_t>(width) * (area.bottom - area.top), 1);
    const Box near =
        Box{area.left * cell_size_, area.top * cell_size_, area.right * cell_size_, area.bottom * cell_size_}.grown(
            cell_size_);
    for (const Box& obstacle : obstacles) {
        if (!obstacle.touches(near)) continue;
        const Area under = cells_under(obstacle);
        const int left = std::max(under.left, area.left);
        const int right = std::min(under.right, area.right);
        if (left >= right) continue;
        for (int row = std::max(under.top, area.top); row < std::min(under.bottom, area.bottom); ++row) {
            std::fill_n(drawn_.begin() + (row - area.top) * width + (left - area.left), right - left, 0);
        }
    }
    for (int row = area.top; row < area.bottom; ++row) {
        for (int column = area.left; column < area.right; ++column) {
            const Cell cell = offset_of({column + 1, row + 1});
            const std::uint8_t drawn = drawn_[(row - area.top) * width + (column - area.left)];
            if (free_[cell] == drawn) continue;
            free_[cell] = drawn;
            changed_.push_back(cell);
        }
    }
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

/// Measures again what follows from the changed cells, unless that comes to more than measuring everything.
bool GridSurvey::amended() {
    if (changed_.size() * cells_per_change > free_.size()) return false;
    measured_anew_ = false;
    for (std::vector<Cell>& cells : remeasured_) cells.clear();
    for (std::vector<Cell>& turned : turned_) turned.clear();
    budget_ = static_cast<std::ptrdiff_t>(free_.size() * runs_per_four_cells / 4);
    for (const Step straight : straights) {
        seed_straight(straight);
        if (!remeasure(straight)) return false;
    }
    for (const Step diagonal : diagonals) {
        seed_diagonal(diagonal);
        if (!remeasure(diagonal)) return false;
    }
    regions_.relabel(free_, changed_);
    return true;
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

/// Measures the runs again from the seeds on, against the step, until they come out as they were: each follows from
/// the run of the cell ahead. The seeds are taken in the order of the sweep, so that no run is measured before the one
/// it follows from has come out, which would only cost it another measuring. False once that has cost more than the
/// budget.
bool GridSurvey::remeasure(Step step) {
    // Each seed is measured at least once.
    if (std::cmp_greater(seeds_.size(), budget_)) return false;
    if (step.x != 0 && step.y != 0) {
        order_by_rows(step);
        return waved(step);
    }
    if (offset_of(step) > 0) {
        std::ranges::sort(seeds_, std::ranges::greater{});
    } else {
        std::ranges::sort(seeds_);
    }
    return walked(step);
}

/// Counts the seeds of each row and then files them, which is quicker than sorting the many that a change can make.
void GridSurvey::order_by_rows(Step step) {
    const int row_count = rows_ + 2;
    const auto rank = [&](Cell cell) { return step.y > 0 ? row_count - 1 - cell / stride_ : cell / stride_; };
    row_ends_.assign(static_cast<std::size_t>(row_count) + 1, 0);
    for (const Cell seed : seeds_) ++row_ends_[rank(seed) + 1];
    std::partial_sum(row_ends_.begin(), row_ends_.end(), row_ends_.begin());
    ordered_.resize(seeds_.size());
    for (const Cell seed : seeds_) ordered_[row_ends_[rank(seed)]++] = seed;
    seeds_.swap(ordered_);
}

/// Works against the step, so that each cell's run follows from that of the next.
template <class Run>
void GridSurvey::sweep(Run run_of, Step step) {
    std::int16_t* const runs = runs_[slot_of(step)].data();
    for (int done = 0; done <= last_ - first_; ++done) {
        const Cell cell = offset_of(step) > 0 ? last_ - done : first_ + done;
        runs[cell] = static_cast<std::int16_t>(run_of(cell));
    }
}

/// A straight run follows from the next along its row or column: each seed's is walked back from it.
bool GridSurvey::walked(Step step) {
    const StraightRun run_of(*this, step);
    const int slot = slot_of(step);
    std::int16_t* const runs = runs_[slot].data();
    for (const Cell seed : seeds_) {
        int length = 0;
        for (Cell cell = seed; cell >= first_ && cell <= last_; cell -= run_of.ahead, ++length) {
            const int run = run_of(cell);
            if (run == runs[cell]) break;
            if ((run > 0) != (runs[cell] > 0)) turned_[slot].push_back(cell);
            runs[cell] = static_cast<std::int16_t>(run);
            remeasured_[slot].push_back(cell);
        }
        budget_ -= length + 1;
        if (budget_ < 0) return false;
    }
    return true;
}

/// A diagonal run follows from one in the row ahead. The rows are taken one by one as a sweep takes them, and in each
/// only the seeds and the cells whose run ahead has changed are measured. The many seeds that a straight run's change
/// can make lie side by side in a row, and are measured so.
bool GridSurvey::waved(Step step) {
    const DiagonalRun run_of(*this, step);
    const int slot = slot_of(step);
    std::int16_t* const runs = runs_[slot].data();
    auto seed = seeds_.begin();
    wave_.clear();
    while (seed != seeds_.end() || !wave_.empty()) {
        const int row = (wave_.empty() ? *seed : wave_.front()) / stride_;
        for (; seed != seeds_.end() && *seed / stride_ == row; ++seed) wave_.push_back(*seed);
        budget_ -= static_cast<std::ptrdiff_t>(wave_.size());
        if (budget_ < 0) return false;
        behind_.clear();
        for (const Cell cell : wave_) {
            if (cell < first_ || cell > last_) continue;
            const int run = run_of(cell);
            if (run == runs[cell]) continue;
            runs[cell] = static_cast<std::int16_t>(run);
            remeasured_[slot].push_back(cell);
            behind_.push_back(cell - run_of.ahead);
        }
        wave_.swap(behind_);
    }
    return true;
}

}  // namespace qx
