#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/paths/huge_pages.h"

namespace qx {

/// The distances from one cell of a grid to all others, and the sides into which the cells near it part the rest.
///
/// The grid's cells are numbered row by row, `stride` to a row, with a blocked rim so that no step needs a bounds test.
/// Steps go to the eight neighbours, a diagonal one only where both cells beside it are free.
///
/// The distances bound the length of any way: from one cell to another it is at least the difference of their
/// distances, and at most their sum. A landmark in a doorway also has sides: the cells as near it as the farther end
/// of the doorway, and so all those across it out to its walls, part the rest. A way from one side to another passes
/// within a step of them, and is at least the sum less twice as far as they reach and that step.
class Landmark {
public:
    using Cell = int;

    /// Walls this near a cell on both sides, across or up and down, make a doorway of it.
    static constexpr int near = 3;

    /// How far the free cells across the doorway that a free cell lies in reach from it, if it lies in one.
    static std::optional<int> doorway_reach(std::span<const std::uint8_t> free, int stride, Cell cell);

    /// Takes the memory of the distances and sides of a grid of so many cells, which is nearly all that measuring
    /// needs, so that a measure in the middle of play touches few new pages.
    void make_room(std::size_t cells);
    /// Dijkstra's search from the origin, and then the sides.
    void measure(Cell origin, std::span<const std::uint8_t> free, int stride);
    /// Begins the measure that `measure` takes at once, to be taken a share at a time, so that one made ahead of need
    /// can be spread over frames. The grid must not change until it is measured.
    void begin(Cell origin, std::span<const std::uint8_t> free, int stride);
    /// Takes the nearest cells left, a band at a time, until about so many are taken or none are left; once none are,
    /// marks the sides.
    void measure_some(std::size_t cells);
    bool measured() const { return stage_ == Stage::measured; }
    /// Takes all that is left of the measure.
    void finish();

    /// Infinite to a cell it cannot reach, and none to a blocked one.
    double distance(Cell cell) const { return distances_[cell]; }
    /// Whether a landmark in the cell would part the ways that pass it as this one does. While this one is being
    /// measured, a distance not yet settled is no shorter than the true one, so it says no more than is so.
    bool close_to(Cell cell) const { return distances_[cell] <= near; }
    /// Whether every way between the cells passes near the landmark.
    bool parts(Cell one, Cell other) const { return side(one) != side(other) && side(one) != 0 && side(other) != 0; }

    /// A length that no way from the cell to one whose distance and side are given falls short of.
    double shortest_way(Cell from, double to_distance, int to_side) const {
        const double distance = distances_[from];
        const bool parted = to_side != 0 && sides_[from] != to_side && sides_[from] != 0;
        return parted ? distance + to_distance - parting_margin_ : std::abs(distance - to_distance);
    }
    /// No side for a cell near the landmark, a blocked one or one it cannot reach, nor for any outside a doorway.
    int side(Cell cell) const { return sides_[cell]; }

private:
    /// Free cells along a row that are neither near the landmark nor blocked, and the side they lie on.
    struct Run {
        Cell begin = 0;
        Cell end = 0;
        int side = 0;
    };

    /// How far a measure has come.
    enum class Stage : std::uint8_t { distances, sides, measured };

    void step_from(Cell cell, int band);
    void come_nearer(Cell cell, double distance, int band);
    void take_bands(std::size_t cells);
    void take_sides();
    void mark_sides();
    void find_runs(Cell row);
    void join_runs(std::size_t above, std::size_t first);
    void fill_sides();
    bool free(Cell cell) const { return free_[cell] != 0; }

    Cell origin_ = 0;
    Stage stage_ = Stage::measured;
    int band_ = 0;   ///< the nearest band whose cells are not yet taken
    int reach_ = 0;  ///< how far the cells across its doorway go
    /// What a way from one side to another may save on the sum of its ends' distances: twice the distance of a cell it
    /// passes. That is a cell near the landmark, or one a step further out, since a diagonal step may pass between two
    /// of those from one side to the other without entering either.
    double parting_margin_ = 0;
    std::span<const std::uint8_t> free_;  ///< the grid's, while it is being measured
    int stride_ = 0;
    std::vector<double, HugePageAllocator<double>> distances_;
    std::vector<int> sides_;
    /// The open cells, in bands one unit of distance wide: the band being taken, the next and the one after.
    std::array<std::vector<Cell>, 3> bands_;
    std::vector<Run> runs_;    ///< row by row, each from left to right
    std::vector<int> joined_;  ///< for each number given to a side, one no higher given to the same side
};

}  // namespace qx
