#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/grid_regions.h"

namespace qx {

/// The cells of a path grid, free or blocked, and what a search reads of them: the regions they form and the runs along
/// which it leaps.
///
/// When the obstacles change, only the runs that follow from the changed cells are measured again, and only the
/// regions of the tiles that hold them. They come out as a survey of the whole grid would make them.
class GridSurvey {
public:
    /// Cells are numbered row by row, with a blocked rim around the room so that no step needs a bounds test.
    using Cell = int;

    struct Step {
        int x;
        int y;
    };
    static constexpr std::array<Step, 8> steps{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    static constexpr int slot_of(Step step) {
        const int of_nine = (step.y + 1) * 3 + step.x + 1;
        return of_nine - (of_nine > 4);
    }
    /// For each of the steps: n if a jump point lies n cells on, -n if only n free cells do.
    using Runs = std::array<std::int16_t, steps.size()>;

    GridSurvey(Vec2 room_size, double cell_size);

    /// Blocks the cells that these boxes overlap, and frees all others. False if no cell changes.
    bool set_obstacles(std::span<const Box> obstacles);
    /// Measures the runs and regions of the grid as it stands.
    void measure();
    bool measured() const { return !runs_.empty(); }

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int stride() const { return stride_; }
    /// Counting the rim.
    std::size_t cell_count() const { return free_.size(); }
    Cell offset_of(Step step) const { return step.y * stride_ + step.x; }

    bool free(Cell cell) const { return free_[cell] != 0; }
    std::span<const std::uint8_t> free_cells() const { return free_; }
    const Runs& runs(Cell cell) const { return runs_[cell]; }
    int region(Cell cell) const { return regions_.region(cell); }

    /// Whether the latest change measured the whole grid anew, and if not, the cells whose runs it changed.
    bool measured_anew() const { return measured_anew_; }
    std::span<const Cell> remeasured() const { return remeasured_; }

private:
    /// Too many changed cells, and measuring only what follows from them costs more than measuring all.
    static constexpr std::size_t cells_per_change = 16;

    void draw(std::span<const Box> obstacles);
    void find_changes();
    void amend();
    void seed_straight(Step step);
    void seed_diagonal(Step step);
    void remeasure(Step step);
    struct StraightRun;
    struct DiagonalRun;
    template <class Run>
    void sweep(Run run_of, Step step);
    template <class Run>
    void walk(Run run_of, Step step);

    double cell_size_;
    int columns_;
    int rows_;
    int stride_;
    /// The cells that the sweeps measure, from the first to the last.
    Cell first_;
    Cell last_;
    std::vector<Box> obstacles_;
    std::vector<std::uint8_t> free_;
    std::vector<std::uint8_t> drawn_;  ///< the cells that the latest obstacles leave free
    std::vector<Runs> runs_;           ///< empty until measured
    GridRegions regions_;

    std::vector<Cell> changed_;
    std::vector<Cell> seeds_;
    /// For each straight step, the cells whose runs have come to find a jump point or ceased to.
    std::array<std::vector<Cell>, steps.size()> turned_;
    std::vector<Cell> remeasured_;
    bool measured_anew_ = false;
};

}  // namespace qx
