#include "runtime/paths/landmark.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <utility>

#include "runtime/geometry.h"
#include "runtime/paths/linked_sets.h"

namespace qx {

namespace {

constexpr int band_of(double distance) {
    return static_cast<int>(distance);
}

}  // namespace

void Landmark::make_room(std::size_t cells) {
    distances_.resize(cells);
    sides_.resize(cells);
}

void Landmark::measure(Cell origin, std::span<const std::uint8_t> free, int stride) {
    begin(origin, free, stride);
    finish();
}

void Landmark::begin(Cell origin, std::span<const std::uint8_t> free, int stride) {
    origin_ = origin;
    free_ = free;
    stride_ = stride;
    make_room(free.size());
    // A blocked cell starts at no distance, so that no step improves on it and none goes into it.
    std::ranges::transform(free, distances_.begin(), [](std::uint8_t open) { return open != 0 ? infinity : 0; });
    distances_[origin] = 0;
    for (std::vector<Cell>& band : bands_) band.clear();
    bands_[0].push_back(origin);
    band_ = 0;
    stage_ = Stage::distances;
}

void Landmark::measure_some(std::size_t cells) {
    if (stage_ == Stage::distances) {
        take_bands(cells);
    } else if (stage_ == Stage::sides) {
        take_sides();
    }
}

void Landmark::finish() {
    if (stage_ == Stage::distances) take_bands(std::numeric_limits<std::size_t>::max());
    if (stage_ == Stage::sides) take_sides();
}

/// Dijkstra's search, with the open cells filed in bands one unit of distance wide. No step is shorter than that, so
/// when a band comes up its cells are as near as they will get, and the order they are taken in does not matter.
void Landmark::take_bands(std::size_t cells) {
    // No step leads past the band after next, which stays empty until this one is taken.
    const auto open_left = [&] { return !bands_[0].empty() || !bands_[1].empty(); };
    for (std::size_t taken = 0; taken < cells && open_left(); ++band_) {
        for (const Cell cell : bands_[0]) {
            // One that has come nearer since it was filed here has been taken in its nearer band.
            if (band_of(distances_[cell]) == band_) step_from(cell, band_);
        }
        taken += bands_[0].size();
        bands_[0].clear();
        std::ranges::rotate(bands_, bands_.begin() + 1);
    }
    if (!open_left()) stage_ = Stage::sides;
}

/// The last of the measure, once the distances are known.
void Landmark::take_sides() {
    const std::optional<int> reach = doorway_reach(free_, stride_, origin_);
    reach_ = reach.value_or(0);
    parting_margin_ = 2 * (reach_ + 1);
    if (reach) {
        mark_sides();
    } else {
        std::ranges::fill(sides_, 0);
    }
    free_ = {};
    stage_ = Stage::measured;
}

/// Out to the walls across the doorway, the nearer way round if walls close in both across and up and down.
std::optional<int> Landmark::doorway_reach(std::span<const std::uint8_t> free, int stride, Cell cell) {
    const auto free_run = [&](Cell offset) {
        int run = 0;
        while (run < near && free[cell + offset * (run + 1)] != 0) ++run;
        return run;
    };
    std::optional<int> reach;
    for (const Cell offset : {1, stride}) {
        const int one_way = free_run(offset);
        const int other_way = free_run(-offset);
        if (one_way < near && other_way < near) reach = std::min(reach.value_or(near), std::max(one_way, other_way));
    }
    return reach;
}

/// Steps from a cell of the band to its neighbours.
inline void Landmark::step_from(Cell cell, int band) {
    const double distance = distances_[cell];
    const auto step = [&](Cell neighbour, double through) {
        if (through < distances_[neighbour]) come_nearer(neighbour, through, band);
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
void Landmark::come_nearer(Cell cell, double distance, int band) {
    double& known = distances_[cell];
    // One that stays in its band is filed there already, and reads its distance when it comes up.
    const int reached = band_of(distance);
    const bool filed = known < reached + 1;
    known = distance;
    if (!filed) bands_[reached - band].push_back(cell);
}

/// Each side is what straight steps join, once the cells near the landmark are taken out. A diagonal step can join
/// no more, unless it passes between two of those.
///
/// Row by row, each run of open cells joins the sides of the runs above it that it touches, and where those differ
/// they are found to be one. Each side is then known by the least of the numbers it was given. Straight steps join
/// only what the landmark reaches, so a side it does not reach has none.
void Landmark::mark_sides() {
    runs_.clear();
    joined_.assign(1, 0);
    std::size_t above = 0;
    for (Cell row = 0; std::cmp_less(row * stride_, free_.size()); ++row) {
        const std::size_t first = runs_.size();
        find_runs(row);
        join_runs(above, first);
        above = first;
    }
    // Each side's number is given after those of the sides it joins, so one pass settles them all.
    for (int& label : joined_) label = joined_[label];
    fill_sides();
}

void Landmark::find_runs(Cell row) {
    // Cells near the landmark lie at most as many rows from it as their distance.
    const bool near_row = std::abs(row - origin_ / stride_) <= reach_;
    const auto open = [&](Cell cell) { return free(cell) && !(near_row && distances_[cell] <= reach_); };
    // The blocked rim ends each run within its row.
    const Cell end = (row + 1) * stride_;
    for (Cell cell = row * stride_; cell < end; ++cell) {
        if (!open(cell)) continue;
        const Cell begin = cell;
        while (open(cell)) ++cell;
        runs_.push_back({begin, cell, 0});
    }
}

/// Gives each run from `first` on a side, joining the runs of the row above, which begin at `above`.
void Landmark::join_runs(std::size_t above, std::size_t first) {
    for (Run& run : std::span(runs_).subspan(first)) {
        while (above < first && runs_[above].end + stride_ <= run.begin) ++above;
        for (std::size_t over = above; over < first && runs_[over].begin + stride_ < run.end; ++over) {
            const int side = runs_[over].side;
            if (run.side == 0) {
                run.side = side;
                continue;
            }
            linked_sets::join(joined_, run.side, side);
        }
        if (run.side == 0) {
            run.side = static_cast<int>(joined_.size());
            joined_.push_back(run.side);
        }
    }
}

/// Every cell once: the blocked, those near the landmark and those it does not reach have no side.
void Landmark::fill_sides() {
    Cell filled = 0;
    for (const Run& run : runs_) {
        std::fill(sides_.begin() + filled, sides_.begin() + run.begin, 0);
        const int side = distances_[run.begin] == infinity ? 0 : joined_[run.side];
        std::fill(sides_.begin() + run.begin, sides_.begin() + run.end, side);
        filled = run.end;
    }
    std::fill(sides_.begin() + filled, sides_.end(), 0);
}

}  // namespace qx
