#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/paths/grid_regions.h"

namespace qx {

/// The cells of a path grid, free or blocked, and what a search reads of them: the regions they form and the runs along
/// which it leaps.
///
/// When the obstacles change, only the runs that follow from the changed cells are measured again, and only the
/// regions of the tiles that hold them. They come out as a survey of the whole grid would make them. Where so much has
/// changed that this would cost more, the whole grid is surveyed.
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
    GridSurvey(Vec2 room_size, double cell_size);

    /// Blocks the cells that these boxes overlap, and frees all others. False if no cell changes.
    bool set_obstacles(std::span<const Box> obstacles);
    /// Surveys the whole grid as it stands.
    void measure();
    bool measured() const { return !runs_[0].empty(); }

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int stride() const { return stride_; }
    /// Counting the rim.
    std::size_t cell_count() const { return free_.size(); }

    bool free(Cell cell) const { return free_[cell] != 0; }
    /// They stay where they lie until a change of obstacles changes one of them.
    std::span<const std::uint8_t> free_cells() const { return free_; }
    /// For every cell, the run of the step in this slot of `steps`: n if a jump point lies n cells on, -n if only n
    /// free cells do.
    std::span<const std::int16_t> runs_in(std::size_t slot) const { return runs_[slot]; }
    int region(Cell cell) const { return regions_.region(cell); }
    [[gnu::always_inline]] void prefetch_region(Cell cell) const { regions_.prefetch(cell); }

    /// Whether the latest change measured the whole grid anew, and if not, the cells whose runs of the step in this
    /// slot it changed.
    bool measured_anew() const { return measured_anew_; }
    std::span<const Cell> remeasured(std::size_t slot) const { return remeasured_[slot]; }

private:
    /// Only the cells under the boxes that have come or gone are drawn again, unless more than one box in this many
    /// has. Moving a box counts as its going and coming.
    static constexpr std::size_t boxes_per_change = 8;
    /// The whole grid is surveyed when more than one cell in this many has changed.
    static constexpr std::size_t cells_per_change = 32;
    /// It is also surveyed once the runs measured again after a change come to more than three for every four cells.
    /// Such a run costs a few times one of a survey, which measures eight for every cell, so a change that stays within
    /// this costs less than a survey, and one that goes beyond it a survey and what was spent before giving up.
    static constexpr std::size_t runs_per_four_cells = 3;

    /// Columns and rows of cells within the rim, from the first to one past the last.
    struct Area {
        int left;
        int top;
        int right;
        int bottom;

        bool empty() const { return right <= left || bottom <= top; }
    };
    Cell offset_of(Step step) const { return step.y * stride_ + step.x; }
    Area cells_under(const Box& box) const;
    void redraw(std::span<const Box> obstacles);
    void take_in(Area cells);
    void draw(std::span<const Box> obstacles);
    void find_changes();
    void draw_within(Area area, std::span<const Box> obstacles);
    bool amended();
    void seed_straight(Step step);
    void seed_diagonal(Step step);
    bool remeasure(Step step);
    void order_by_rows(Step step);
    struct StraightRun;
    struct DiagonalRun;
    template <class Run>
    void sweep(Run run_of, Step step);
    bool walked(Step step);
    bool waved(Step step);

    double cell_size_;
    int columns_;
    int rows_;
    int stride_;
    /// The cells that the sweeps measure, from the first to the last.
    Cell first_;
    Cell last_;
    std::vector<Box> obstacles_;
    std::vector<std::uint8_t> free_;
    std::vector<std::uint8_t> drawn_;  ///< the cells that the latest obstacles leave free, or those of an area
    /// The runs of each step, empty until measured. A walk along one step reads only its own, which keeps it in a
    /// small share of memory.
    std::array<std::vector<std::int16_t>, steps.size()> runs_;
    GridRegions regions_;

    std::vector<Area> areas_;  ///< where the cells are drawn again
    std::vector<Cell> changed_;
    std::vector<Cell> seeds_;
    std::vector<Cell> ordered_;
    std::vector<int> row_ends_;
    std::vector<Cell> wave_;     ///< the cells of the row being measured again
    std::vector<Cell> behind_;   ///< the cells of the next row that follow from changed runs
    std::ptrdiff_t budget_ = 0;  ///< the runs that may yet be measured again
    /// For each straight step, the cells whose runs have come to find a jump point or ceased to.
    std::array<std::vector<Cell>, steps.size()> turned_;
    std::array<std::vector<Cell>, steps.size()> remeasured_;
    bool measured_anew_ = false;
};

}  // namespace qx
