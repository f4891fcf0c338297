#include "runtime/landmark.h"

#include <algorithm>
#include <numbers>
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
    origin_ = origin;
    free_ = free;
    stride_ = stride;
    // A blocked cell starts at no distance, so that no step improves on it and none goes into it.
    marks_.resize(free.size());
    std::ranges::transform(free, marks_.begin(), [](std::uint8_t open) { return Mark{open != 0 ? infinity : 0, 0}; });
    marks_[origin].distance = 0;
    bands_[0].push_back(origin);
    // No step leads past the band after next, which stays empty until this one is taken.
    for (int band = 0; !bands_[0].empty() || !bands_[1].empty(); ++band) {
        for (const Cell cell : bands_[0]) {
            // One that has come nearer since it was filed here has been taken in its nearer band.
            if (band_of(marks_[cell].distance) == band) step_from(cell, band);
        }
        bands_[0].clear();
        std::ranges::rotate(bands_, bands_.begin() + 1);
    }
    reach_ = reach_across();
    parting_margin_ = 2 * (reach_ + 1);
    mark_sides();
    free_ = {};
}

/// Out to the walls across the doorway, the nearer way round if walls close in both across and up and down.
int Landmark::reach_across() const {
    int reach = near;
    for (const Cell offset : {1, stride_}) {
        const int one_way = free_run(offset);
        const int other_way = free_run(-offset);
        if (one_way < near && other_way < near) reach = std::min(reach, std::max(one_way, other_way));
    }
    return reach;
}

/// The free cells in a row from the origin, up to `near`.
int Landmark::free_run(Cell offset) const {
    int run = 0;
    while (run < near && free(origin_ + offset * (run + 1))) ++run;
    return run;
}

/// Steps from a cell of the band to its neighbours.
inline void Landmark::step_from(Cell cell, int band) {
    const double distance = marks_[cell].distance;
    const auto step = [&](Cell neighbour, double through) {
        if (through < marks_[neighbour].distance) come_nearer(neighbour, through, band);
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
    double& known = marks_[cell].distance;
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
    const auto root = [&](int side) {
        while (same_as[side] != side) side = same_as[side] = same_as[same_as[side]];
        return side;
    };
    for (Mark& mark : marks_) {
        if (mark.distance <= reach_ || mark.distance == infinity) continue;
        const Cell cell = static_cast<Cell>(&mark - marks_.data());
        const int before = marks_[cell - 1].side;
        const int above = marks_[cell - stride_].side;
        if (before == 0 && above == 0) {
            mark.side = static_cast<int>(same_as.size());
            same_as.push_back(mark.side);
        } else if (before != 0 && above != 0 && before != above) {
            const int one = root(before);
            const int other = root(above);
            same_as[std::max(one, other)] = std::min(one, other);
            mark.side = before;
        } else {
            mark.side = std::max(before, above);
        }
    }
    // Each side's number is given after those of the sides it joins, so one pass settles them all.
    for (int& side : same_as) side = same_as[side];
    for (Mark& mark : marks_) mark.side = same_as[mark.side];
}

}  // namespace qx
