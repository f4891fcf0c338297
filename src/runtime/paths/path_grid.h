#pragma once

#include <array>
#include <cstdint>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/paths/frontier.h"
#include "runtime/paths/grid_survey.h"
#include "runtime/paths/huge_pages.h"
#include "runtime/paths/landmark.h"
#include "runtime/paths/route.h"

namespace qx {

/// Square cells over a room, free or blocked, and the shortest ways across them.
///
/// The search is A* over jump points: it leaps along straight and diagonal runs and stops only where an obstacle's
/// corner opens a new way, so open ground costs next to nothing.
///
/// When many searches go to one place, as a group ordered there does, or pass one place, as a crowd does the doorway
/// of a yard that it hunts in, the grid measures the distances from that place to every cell once: a landmark. They
/// show which cells can lie on no shortest way, and the searches leave those out. The ways found stay exactly those
/// that a plain search finds.
class PathGrid {
public:
    PathGrid(Vec2 room_size, double cell_size);

    /// Blocks the cells that these boxes overlap, and frees all others.
    void set_obstacles(std::span<const Box> obstacles);

    /// True off the grid as well.
    bool blocked(Vec2 point) const;

    /// Steps may be diagonal but cut no corner. A blocked start may be left; a blocked goal has no way to it.
    std::optional<Path> plan(Vec2 start, Vec2 goal);

    /// Goes on with the landmark that the searches are coming to call for, a share of it in each frame, so that the
    /// frame in which they call for it need not measure it all.
    void measure_ahead();

private:
    using Cell = GridSurvey::Cell;
    static constexpr Cell nowhere = 0;

    using Step = GridSurvey::Step;
    static constexpr std::array<Step, 8> steps = GridSurvey::steps;
    static constexpr int slot_of(Step step) { return GridSurvey::slot_of(step); }
    /// For each of the steps: n if a jump point lies n cells on, -n if only n free cells do.
    using Runs = std::array<std::int16_t, steps.size()>;

    /// A cell with its column and row, which would take a division to work out from its number.
    struct Place {
        Cell cell = nowhere;
        int x = 0;
        int y = 0;
    };
    /// A cell's runs, copied from the survey, and how the latest search that came by has reached it. A search reads
    /// both, from one cache line.
    struct alignas(32) Node {
        Runs runs{};
        std::uint32_t search = 0;
        Cell from = nowhere;
        double cost = 0;
    };
    /// What the latest searches that no landmark served have spent: those going near where the latest went, and all.
    struct Demand {
        Cell goal = nowhere;
        std::size_t near_goal = 0;
        std::size_t all = 0;
        Cell busiest = nowhere;  ///< the doorway that the ways of most of it passed
    };
    struct Candidate {
        double estimate = 0;
        double cost = 0;
        Place place{};
        unsigned ways_back = 0;  ///< a bit for each step that would undo some of the one by which it came

        /// Of two that promise the same, the one that has come further goes first.
        bool yields_to(const Candidate& other) const {
            return cost != other.cost ? cost < other.cost : place.cell < other.place.cell;
        }
    };

    Cell cell_at(Vec2 point) const;
    Cell offset_of(Step step) const { return step.y * stride_ + step.x; }
    Step step_towards(Cell from, Cell to) const;
    static double cost_between(Place from, Place to);
    Place place_of(Cell cell) const { return {cell, cell % stride_, cell / stride_}; }
    Place moved(Place from, Step step, int cells) const {
        return {from.cell + offset_of(step) * cells, from.x + step.x * cells, from.y + step.y * cells};
    }
    /// The cell on the diagonal from `from` towards the goal that lies level with it, on one axis or the other.
    Place level_with(Place from, Place goal) const;
    Vec2 centre_of(Place place) const;
    bool free(Cell cell) const { return survey_.free(cell); }

    void take_survey();
    int run_from(Cell cell, Step step) const;
    void prefetch_ends(Cell start, Cell goal) const;
    bool connected(Cell start, Cell goal) const;

    bool search(Cell start, Cell goal);
    void forget_landmarks();
    void forget_demand();
    const Landmark* landmark_for(Cell start, Cell goal) const;
    void meet_demand(Cell goal);
    Cell busy_doorway() const;
    void measure_landmark(Cell origin);
    void note_demand(Cell start, Cell goal, bool found, std::size_t expansions);
    void bound_search(Cell start, Cell goal);
    bool off_every_shortest_way(Cell cell, double cost) const;
    void expand(const Candidate& candidate, Place goal);
    /// For each of the steps, a bit for each step that would undo some of it, by the order of `steps`.
    static constexpr std::array<unsigned, steps.size()> undoing = [] {
        constexpr std::array across{0b10010100U, 0U, 0b00101001U};
        constexpr std::array down{0b11100000U, 0U, 0b00000111U};
        std::array<unsigned, steps.size()> ways{};
        for (std::size_t slot = 0; slot < steps.size(); ++slot) {
            ways[slot] = across[steps[slot].x + 1] | down[steps[slot].y + 1];
        }
        return ways;
    }();
    static constexpr std::array<double, steps.size()> step_costs = [] {
        std::array<double, steps.size()> costs{};
        for (std::size_t slot = 0; slot < steps.size(); ++slot) {
            costs[slot] = steps[slot].x != 0 && steps[slot].y != 0 ? std::numbers::sqrt2 : 1;
        }
        return costs;
    }();
    void reach(Place place, Cell from, unsigned ways_back, double cost, Place goal);
    /// The run of the one step that leads towards the goal, cut short where it meets it.
    int jump_towards(Place from, Step step, Place goal) const;
    Path trace(Vec2 start, Vec2 goal);

    double cell_size_;
    GridSurvey survey_;
    int columns_;
    int rows_;
    int stride_;

    std::vector<Node, HugePageAllocator<Node>> nodes_;  ///< empty until the first obstacle or plan

    std::uint32_t searches_ = 0;
    Frontier<Candidate> open_;

    /// So many landmarks are kept at once, and a new one takes the place of the oldest. Those forgotten keep their
    /// memory for the next, and the first has its memory from the grid's first survey.
    static constexpr std::size_t most_landmarks = 4;
    std::array<Landmark, most_landmarks> landmarks_;  ///< the oldest first
    std::size_t landmark_count_ = 0;
    std::span<const Landmark> landmarks() const { return std::span(landmarks_).first(landmark_count_); }
    Cell wanted_ahead_ = nowhere;  ///< the doorway that the demand is coming to call for a landmark in
    /// Measured or being measured ahead of need, if begun on the grid as it stands. It has its memory from the grid's
    /// first survey, and then that of the landmark whose place it takes.
    Landmark ahead_;
    bool ahead_begun_ = false;
    Demand demand_;
    std::vector<std::uint32_t> passes_;  ///< for each cell, what the demand's ways that passed it spent
    std::vector<Cell> passed_;           ///< the cells whose passes are not nought
    std::vector<Vec2> corners_;          ///< a way's corners from the goal back, while it is traced

    const Landmark* bound_ = nullptr;  ///< the landmark that bounds the running search, if one does
    double goal_from_landmark_ = 0;
    int goal_side_ = 0;
    double longest_way_ = infinity;  ///< what the running search's shortest way cannot exceed
};

}  // namespace qx
