#include "runtime/landmark.h"

#include <algorithm>
#include <numbers>
#include <optional>
#include <utility>

#include "runtime/geometry.h"

namespace qx {

namespace {

constexpr int band_of(double distance) {
    return static_cast<int>(distance);
}

}  // namespace

/// Dijkstra's search, with the open cells filed in bands one unit of distance wide. No step is shorter than that, so
/// when a band comes up its cells are as near as they will get, and the order they are taken in does not matter.
void Landmark::measure(Cell origin, std::span<const std::uint8_t> free, int stride) {
    free_ = free;
    stride_ = stride;
    // A blocked cell starts at no distance, so that no step improves on it and none goes into it.
    distances_.resize(free.size());
    std::ranges::transform(free, distances_.begin(), [](std::uint8_t open) { return open != 0 ? infinity : 0; });
    distances_[origin] = 0;
    sides_.assign(free.size(), 0);
    bands_[0].push_back(origin);
    // No step leads past the band after next, which stays empty until this one is taken.
    for (int band = 0; !bands_[0].empty() || !bands_[1].empty(); ++band) {
        for (const Cell cell : bands_[0]) {
            // One that has come nearer since it was filed here has been taken in its nearer band.
            if (band_of(distances_[cell]) == band) step_from(cell, band);
        }
        bands_[0].clear();
        std::ranges::rotate(bands_, bands_.begin() + 1);
    }
    if (const std::optional<int> reach = doorway_reach(free, stride, origin)) {
        reach_ = *reach;
        parting_margin_ = 2 * (reach_ + 1);
        mark_sides();
    }
    free_ = {};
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
/// Row by row, a cell joins the side of the one before it or of the one above it, and where those differ they are
/// found to be one. Each side is then known by the least of the numbers it was given.
void Landmark::mark_sides() {
    std::vector<int>& same_as = joined_;
    same_as.assign(1, 0);
    const auto root = [&](int label) {
        while (same_as[label] != label) label = same_as[label] = same_as[same_as[label]];
        return label;
    };
    for (Cell cell = 0; std::cmp_less(cell, sides_.size()); ++cell) {
        if (distances_[cell] <= reach_ || distances_[cell] == infinity) continue;
        int& side = sides_[cell];
        const int before = sides_[cell - 1];
        const int above = sides_[cell - stride_];
        if (before == 0 && above == 0) {
            side = static_cast<int>(same_as.size());
            same_as.push_back(side);
        } else if (before != 0 && above != 0 && before != above) {
            const int one = root(before);
            const int other = root(above);
            same_as[std::max(one, other)] = std::min(one, other);
            side = before;
        } else {
            side = std::max(before, above);
        }
    }
    // Each side's number is given after those of the sides it joins, so one pass settles them all.
    for (int& label : same_as) label = same_as[label];
    for (int& side : sides_) side = same_as[side];
}

}  // namespace qx
