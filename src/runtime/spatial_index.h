#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/instance.h"
#include "runtime/quadrants.h"

namespace qx {

/// The members of one class, filed by position, each at the level that suits its size.
///
/// Each level alone is a uniform grid, which answers overlap, short ranges and lines. Every quadrant also knows which
/// of its four parts hold anyone, so a far search walks down from the top and never visits empty ground. Searches spend
/// their time waiting for memory, so a quadrant takes only five bytes.
class SpatialIndex {
public:
    explicit SpatialIndex(const Quadrants& quadrants);

    /// `reach` is how far the member's box extends from its position.
    void insert(Instance& member, Quadrant quadrant, double reach);
    void erase(const Instance& member, Quadrant quadrant);
    void allow_reach(int level, double reach);
    /// How far, at most, a member's box extends from its position on either axis.
    double reach() const { return levels_.back().reach_with_lower; }

    /// Calls `visit` with the members whose boxes touch `area`, until it returns true.
    template <class Visit>
    bool any_in(const Box& area, Visit visit) const;

    /// Calls `visit` with the members whose boxes may lie on a segment, and some near it, until it returns true.
    template <class Visit>
    bool any_along(Vec2 from, Vec2 to, Visit visit) const;

    /// Shows `search.consider` every member whose squared gap to `search.box` may be `search.best` or less, the
    /// promising ones first. The gap is that of the member's box or, for a search `by_position`, of its position.
    template <class Search>
    void run(Search& search) const {
        // Whoever stands beyond the room is filed at its edge, so gaps are judged from no farther out than that.
        const Quadrants::Level& cut = quadrants_.level(0);
        Box from = search.box;
        from.left = std::min(from.left, cut.columns * cut.side);
        from.top = std::min(from.top, cut.rows * cut.side);
        descend(quadrants_.root(), from, {}, search);
    }

private:
    struct Level {
        int members = 0;
        double reach = 0;
        double reach_with_lower = 0;
    };

    /// The members of a quadrant form a chain. Link 0 is nobody's, and ends every chain.
    struct Link {
        Instance* member = nullptr;
        std::uint32_t next = 0;
    };

    /// The bits of a quadrant's contents: one for each part, row by row, and one for members of its own.
    static constexpr unsigned own_members = 1U << 4;
    static constexpr unsigned bit_of(Quadrant part) { return 1U << (part.row % 2 * 2 + part.column % 2); }

    std::uint32_t take_link();
    void return_link(std::uint32_t link);
    /// Tells the quadrant that it has members of its own, and each above it that one of its parts has, up to the first
    /// that knew.
    void mark_filled(Quadrant quadrant);
    /// The same when its last member has left.
    void mark_emptied(Quadrant quadrant);

    template <class Visit>
    bool any_at(std::size_t number, Visit visit) const;
    template <class Visit>
    bool any_in_row(Quadrant first, int last_column, Visit visit) const;
    template <class Search>
    void descend(Quadrant quadrant, const Box& from, Vec2 least_gap, Search& search) const;

    const Quadrants& quadrants_;
    std::vector<Level> levels_;
    std::vector<std::uint8_t> contents_;
    std::vector<std::uint32_t> chains_;
    std::vector<Link> links_{1};
    std::uint32_t spare_links_ = 0;
};

template <class Visit>
bool SpatialIndex::any_at(std::size_t number, Visit visit) const {
    if ((contents_[number] & own_members) == 0) return false;
    for (std::uint32_t link = chains_[number]; link != 0; link = links_[link].next) {
        if (visit(*links_[link].member)) return true;
    }
    return false;
}

template <class Visit>
bool SpatialIndex::any_in_row(Quadrant first, int last_column, Visit visit) const {
    std::size_t number = quadrants_.number_of(first);
    for (int column = first.column; column <= last_column; ++column, ++number) {
        if (any_at(number, visit)) return true;
    }
    return false;
}

template <class Visit>
bool SpatialIndex::any_in(const Box& area, Visit visit) const {
    const auto visit_inside = [&](Instance& member) { return member.bounds().touches(area) && visit(member); };
    for (int level = 0; level < quadrants_.levels(); ++level) {
        if (levels_[level].members == 0) continue;
        const Box wide = area.grown(levels_[level].reach);
        const Quadrant first = quadrants_.at(level, wide.top_left());
        const Quadrant last = quadrants_.at(level, {wide.right, wide.bottom});
        for (int row = first.row; row <= last.row; ++row) {
            if (any_in_row(Quadrant::make(level, first.column, row), last.column, visit_inside)) return true;
        }
    }
    return false;
}

template <class Visit>
bool SpatialIndex::any_along(Vec2 from, Vec2 to, Visit visit) const {
    if (to.y < from.y) std::swap(from, to);
    if (to.y - from.y < 1) return any_in(Box::between(from, to), visit);
    const double slope = (to.x - from.x) / (to.y - from.y);
    const auto x_at = [&](double y) { return from.x + (std::clamp(y, from.y, to.y) - from.y) * slope; };

    // In each row of quadrants, only the columns that the segment crosses, widened by how far members reach.
    for (int level = 0; level < quadrants_.levels(); ++level) {
        if (levels_[level].members == 0) continue;
        const double reach = levels_[level].reach;
        const int last_row = quadrants_.at(level, to + Vec2{0, reach}).row;
        for (int row = quadrants_.at(level, from - Vec2{0, reach}).row; row <= last_row; ++row) {
            const Box strip = quadrants_.area_of(Quadrant::make(level, 0, row)).grown(reach);
            const Box passage = Box::between({x_at(strip.top), 0}, {x_at(strip.bottom), 0}).grown(reach);
            const Quadrant first = Quadrant::make(level, quadrants_.at(level, {passage.left, 0}).column, row);
            if (any_in_row(first, quadrants_.at(level, {passage.right, 0}).column, visit)) return true;
        }
    }
    return false;
}

/// Nobody in or below the quadrant is nearer to `from`, on either axis, than `least_gap`.
template <class Search>
void SpatialIndex::descend(Quadrant quadrant, const Box& from, Vec2 least_gap, Search& search) const {
    const std::size_t number = quadrants_.number_of(quadrant);
    any_at(number, [&](Instance& member) {
        search.consider(member);
        return search.best < 0;
    });
    if (quadrant.level == 0) return;

    const int level = quadrant.level - 1;
    const Vec2 middle = Vec2{quadrant.column * 2 + 1.0, quadrant.row * 2 + 1.0} * quadrants_.level(level).side;
    const Box wide = Search::by_position ? from : from.grown(levels_[level].reach_with_lower);
    // The least gap on each axis to the left and right halves, and to the top and bottom ones.
    const double across[] = {std::max(least_gap.x, wide.left - middle.x), std::max(least_gap.x, middle.x - wide.right)};
    const double down[] = {std::max(least_gap.y, wide.top - middle.y), std::max(least_gap.y, middle.y - wide.bottom)};

    // The part nearest to `from` first, then its two neighbours, then the one across from it.
    const unsigned nearest = (from.top >= middle.y ? 2 : 0) + (from.left >= middle.x ? 1 : 0);
    const unsigned contents = contents_[number];
    for (unsigned turn = 0; turn < 4; ++turn) {
        const unsigned part = nearest ^ turn;
        const Vec2 gap{across[part % 2], down[part / 2]};
        if ((contents >> part & 1) == 0 || dot(gap, gap) > search.best) continue;
        descend(Quadrant::make(level, quadrant.column * 2 + part % 2, quadrant.row * 2 + part / 2), from, gap, search);
    }
}

}  // namespace qx
