#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/route.h"

namespace qx {

/// Square cells over a room, free or blocked, and the shortest ways across them.
///
/// The search is A* over jump points: it leaps along straight and diagonal runs and stops only where an obstacle's
/// corner opens a new way, so open ground costs next to nothing.
class PathGrid {
public:
    PathGrid(Vec2 room_size, double cell_size);

    /// Blocks the cells that these boxes overlap, and frees all others.
    void set_obstacles(std::span<const Box> obstacles);

    /// True off the grid as well.
    bool blocked(Vec2 point) const;

    /// Steps may be diagonal but cut no corner. A blocked start may be left; a blocked goal has no way to it.
    std::optional<Path> plan(Vec2 start, Vec2 goal);

private:
    /// Cells are numbered row by row, with a blocked rim around the room so that no step needs a bounds test.
    using Cell = int;
    static constexpr Cell nowhere = 0;

    struct Step {
        int x = 0;
        int y = 0;
    };
    struct Visit {
        std::uint32_t search = 0;
        Cell from = nowhere;
        double cost = 0;
    };
    struct Candidate {
        double estimate;
        double cost;
        Cell cell;
    };

    Cell cell_at(Vec2 point) const;
    Vec2 centre_of(Cell cell) const;
    Cell offset_of(Step step) const { return step.y * stride_ + step.x; }
    Step step_towards(Cell from, Cell to) const;
    double cost_between(Cell from, Cell to) const;
    bool free(Cell cell) const { return free_[cell] != 0; }

    void survey();
    void label_regions();
    void measure_runs(Step step);
    bool connected(Cell start, Cell goal) const;

    bool search(Cell start, Cell goal);
    void expand(const Candidate& candidate, Cell goal);
    void reach(Cell cell, Cell from, double cost, Cell goal);
    Cell jump_straight(Cell from, Step step, Cell goal) const;
    Cell jump_diagonally(Cell from, Step step, Cell goal) const;
    Path trace(Vec2 start, Vec2 goal) const;

    double cell_size_;
    int columns_;
    int rows_;
    int stride_;
    std::vector<std::uint8_t> free_;

    bool surveyed_ = false;
    std::vector<int> regions_;
    /// For each cell and straight step: n if a jump point lies n cells on, -n if only n free cells do.
    std::vector<std::array<std::int16_t, 4>> runs_;

    std::uint32_t searches_ = 0;
    std::vector<Visit> visits_;
    std::vector<Candidate> open_;
};

}  // namespace qx
