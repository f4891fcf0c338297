#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "runtime/instance.h"
#include "runtime/quadrants.h"

namespace qx {

/// The members of one class, filed by position, each at the level that suits its size.
///
/// Each level alone is a uniform grid, which answers overlap and short ranges. Every quadrant also counts all that is
/// filed in and below it, so a far search walks down from the top and never visits empty ground.
class SpatialIndex {
public:
    explicit SpatialIndex(const Quadrants& quadrants);

    /// `reach` is how far the member's box extends from its position.
    void insert(Instance& member, Quadrant quadrant, double reach);
    void erase(const Instance& member, Quadrant quadrant);
    void allow_reach(int level, double reach);

    /// Calls `visit` with the members whose boxes touch `area`, until it returns true.
    template <class Visit>
    bool any_in(const Box& area, Visit visit) const;

    /// Shows `search.consider` every member that may score `search.best` or less, the promising ones first.
    /// `search.least_in(area)` is the least that a member can score whose box lies in that area or, for a search
    /// `by_position`, whose position does.
    template <class Search>
    void run(Search& search) const {
        descend(quadrants_.root(), search);
    }

private:
    struct Level {
        int members = 0;
        double reach = 0;
        double reach_with_lower = 0;
    };

    template <class Search>
    void descend(Quadrant quadrant, Search& search) const;
    void tally(Quadrant quadrant, int change);

    const Quadrants& quadrants_;
    std::vector<Level> levels_;
    std::vector<int> totals_;
    std::vector<std::vector<Instance*>> members_;
};

template <class Visit>
bool SpatialIndex::any_in(const Box& area, Visit visit) const {
    for (int level = 0; level < quadrants_.levels(); ++level) {
        if (levels_[level].members == 0) continue;
        const Box wide = area.grown(levels_[level].reach);
        const Quadrant first = quadrants_.at(level, wide.top_left());
        const Quadrant last = quadrants_.at(level, {wide.right, wide.bottom});
        for (int row = first.row; row <= last.row; ++row) {
            std::size_t number = quadrants_.number_of(Quadrant::make(level, first.column, row));
            for (int column = first.column; column <= last.column; ++column, ++number) {
                if (totals_[number] == 0) continue;
                for (Instance* member : members_[number]) {
                    if (member->bounds().touches(area) && visit(*member)) return true;
                }
            }
        }
    }
    return false;
}

template <class Search>
void SpatialIndex::descend(Quadrant quadrant, Search& search) const {
    if (levels_[quadrant.level].members > 0) {
        for (Instance* member : members_[quadrants_.number_of(quadrant)]) {
            search.consider(*member);
            if (search.best < 0) return;
        }
    }
    if (quadrant.level == 0) return;

    struct Part {
        double least;
        Quadrant quadrant;
    };
    std::array<Part, 4> parts;
    std::size_t count = 0;
    const int level = quadrant.level - 1;
    const Quadrants::Level& cut = quadrants_.level(level);
    const double margin = Search::by_position ? 0 : levels_[level].reach_with_lower;
    for (int row = quadrant.row * 2; row < std::min(quadrant.row * 2 + 2, cut.rows); ++row) {
        for (int column = quadrant.column * 2; column < std::min(quadrant.column * 2 + 2, cut.columns); ++column) {
            const Quadrant part = Quadrant::make(level, column, row);
            if (totals_[quadrants_.number_of(part)] == 0) continue;
            const double least = search.least_in(quadrants_.area_of(part).grown(margin));
            std::size_t place = count++;
            for (; place > 0 && parts[place - 1].least > least; --place) parts[place] = parts[place - 1];
            parts[place] = {least, part};
        }
    }
    for (std::size_t part = 0; part < count && parts[part].least <= search.best; ++part) {
        descend(parts[part].quadrant, search);
    }
}

}  // namespace qx
