#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/instance/instance.h"
#include "runtime/search/quadrants.h"

namespace qx {

/// The members of one class, filed by position, each at the level that suits its size.
///
/// Each level alone is a uniform grid, which answers overlap and short ranges. Every quadrant also knows which of its
/// four parts hold anyone, so a far search walks down from the top and never visits empty ground. Before that, it looks
/// among those who stand around the asker, which mostly settles it. Searches spend their time waiting for memory, so a
/// quadrant takes only five bytes.
///
/// A class searched many times while it stands still may have its near level packed: the members of each quadrant
/// side by side in one array, with their positions, so that a search by position reads neither links nor the members
/// it passes over, and the quadrants of a row follow each other, so that such a search reads a run of them at once. A
/// member that joins or leaves unpacks it, and the census unpacks it when one moves.
class SpatialIndex {
public:
    /// For a class of so many members.
    SpatialIndex(const Quadrants& quadrants, int members);

    /// Whether the class has grown or shrunk so much that a new index would serve it better.
    bool outgrown(int members) const { return members > made_for_ * growth || members * growth < made_for_; }

    /// `reach` is how far the member's box extends from its position.
    void insert(Instance& member, Quadrant quadrant, double reach);
    void erase(const Instance& member, Quadrant quadrant);
    void allow_reach(int level, double reach);
    /// How far, at most, a member's box extends from its position on either axis.
    double reach() const { return levels_.back().reach_with_lower; }

    /// Lays out the near level for the searches made while no member moves.
    void pack();
    void unpack();
    bool packed() const { return !packed_starts_.empty(); }

    /// Calls `visit` with the members whose boxes touch `area`, until it returns true.
    template <class Visit>
    bool any_in(const Box& area, Visit visit) const;

    /// Shows `search.consider` every member, and its position, whose squared gap to `search.box` may be `search.best`
    /// or less, the promising ones first. The gap is that of the member's box or, for a search `by_position`, of its
    /// position. A `ranged` search keeps its `best`, the squared range, until a find ends it by making it negative.
    template <class Search>
    void run(Search& search) const {
        // Whoever stands beyond the room is filed at its edge, so gaps are judged from no farther out than that, and
        // the quadrants along the edge, which take in what lies beyond, are as near as their nominal areas.
        const Quadrants::Level& cut = quadrants_.level(0);
        Box from = search.box;
        from.left = std::min(from.left, cut.columns * cut.side);
        from.top = std::min(from.top, cut.rows * cut.side);
        from.right = std::max(from.right, 0.0);
        from.bottom = std::max(from.bottom, 0.0);
        if (!search_near(from, search)) descend(quadrants_.root(), from, {}, search);
    }

private:
    /// How far a class may grow or shrink before a new index would serve it better.
    static constexpr int growth = 2;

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

    /// A member of the packed near level, where it stood when packed.
    struct Packed {
        Vec2 position;
        Instance* member;
    };

    /// The bits of a quadrant's contents: one for each part, row by row, and one for members of its own.
    static constexpr unsigned own_members = 1U << 4;
    static constexpr unsigned bit_of(Quadrant part) { return 1U << (part.row % 2 * 2 + part.column % 2); }

    std::uint32_t take_link();
    void return_link(std::uint32_t link);
    void add_link(Instance& member, std::uint32_t& chain);
    void drop_link(const Instance& member, std::uint32_t& chain);
    /// Tells the quadrant that it has members of its own, and each above it that one of its parts has, up to the first
    /// that knew.
    void mark_filled(Quadrant quadrant);
    /// The same when its last member has left.
    void mark_emptied(Quadrant quadrant);

    template <class Visit>
    bool any_at(std::size_t number, Visit visit) const;
    template <class Visit>
    bool any_in_row(Quadrant first, int last_column, Visit visit) const;

    /// Whether the search has found what it looked for; one that is not `ranged` never ends before it has looked.
    template <class Search>
    static bool ended(const Search& search) {
        return Search::ranged && search.best < 0;
    }

    /// How many rings of quadrants around the asker's own a search looks in before it walks the whole tree.
    static constexpr int near_rings = 2;

    /// Where the member stands among the quadrants of the near level.
    std::uint32_t& near_chain(Quadrant quadrant);
    /// Searches the quadrants of the near level around `from`, ring by ring. True if that settled the search, or no
    /// one beyond the rings searched can better its best.
    template <class Search>
    bool search_near(const Box& from, Search& search) const;
    /// The quadrants of the near level in one row, from `first` to `last` column by `stride`, unless their members'
    /// boxes, which reach no farther than `wide`, are too far off.
    template <class Search>
    void search_near_in_row(int row, int first, int last, int stride, const Box& wide, Search& search) const;
    /// The members of one quadrant of the near level.
    template <class Search>
    void consider_near(std::size_t number, Search& search) const;
    /// The members of the packed near level's quadrants from number `first` up to, not including, `end`.
    template <class Search>
    void consider_packed(std::size_t first, std::size_t end, Search& search) const;
    template <class Search>
    void descend(Quadrant quadrant, const Box& from, Vec2 least_gap, Search& search) const;

    const Quadrants& quadrants_;
    std::vector<Level> levels_;
    std::vector<std::uint8_t> contents_;
    std::vector<std::uint32_t> chains_;
    std::vector<Link> links_{1};
    std::uint32_t spare_links_ = 0;

    // Every member is filed again at the level where a quadrant would hold about one, were they spread evenly, unless
    // it is too large for that level.
    int made_for_;
    int near_level_;
    std::vector<std::uint32_t> near_chains_;
    int filed_above_near_ = 0;
    /// By quadrant of the near level, where its members begin in `packed_`, and where the last one's end.
    std::vector<std::uint32_t> packed_starts_;
    std::vector<Packed> packed_;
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

template <class Search>
bool SpatialIndex::search_near(const Box& from, Search& search) const {
    if (filed_above_near_ > 0) return false;
    const Quadrants::Level& cut = quadrants_.level(near_level_);
    const Quadrant centre = quadrants_.at(near_level_, from.centre());
    const double reach = Search::by_position ? 0 : levels_[near_level_].reach_with_lower;
    const Box wide = from.grown(reach);
    // In a packed level a run of a row's quadrants costs a search by position little more than one of them, so it reads
    // the asker's quadrant and the ring around it, which settle most searches, as one square. A search by box reads
    // members' instances, so it still passes over the quadrants too far off.
    const int first_ring = Search::by_position && packed() ? 1 : 0;
    for (int ring = first_ring; ring <= near_rings; ++ring) {
        // The ring's top and bottom rows whole, and the two ends of the rows between.
        const int top = centre.row - ring;
        const int bottom = centre.row + ring;
        const int left = centre.column - ring;
        const int right = centre.column + ring;
        const Quadrant first = Quadrant::make(near_level_, std::max(left, 0), std::max(top, 0));
        const Quadrant last =
            Quadrant::make(near_level_, std::min(right, cut.columns - 1), std::min(bottom, cut.rows - 1));
        for (int row = first.row; row <= last.row; ++row) {
            const bool whole = ring == first_ring || row == top || row == bottom;
            search_near_in_row(row, whole ? first.column : left, last.column, whole ? 1 : right - left, wide, search);
        }
        if (ended(search)) return true;
        // Whoever stands outside these quadrants is at least as far off as their edges, less the reach of his box.
        const Box near{quadrants_.area_of(first).left, quadrants_.area_of(first).top, quadrants_.area_of(last).right,
                       quadrants_.area_of(last).bottom};
        const double clearance =
            std::min({from.left - near.left, from.top - near.top, near.right - from.right, near.bottom - from.bottom}) -
            reach;
        if (clearance > 0 && clearance * clearance > search.best) return true;
    }
    return false;
}

/// A quadrant's gap is that of its columns and that of its row, reckoned as `squared_gap` does, so a row too far off is
/// passed over whole. `wide` reaches into the room from no farther out than its edges (see `run`), so the quadrants'
/// nominal edges give the gaps that their whole areas would.
template <class Search>
void SpatialIndex::search_near_in_row(int row, int first, int last, int stride, const Box& wide, Search& search) const {
    const Quadrants::Level& cut = quadrants_.level(near_level_);
    const double down = std::max({row * cut.side - wide.bottom, wide.top - (row + 1) * cut.side, 0.0});
    if (down * down > search.best) return;
    const std::size_t row_start = static_cast<std::size_t>(row) * cut.columns;
    // A packed row's quadrants lie side by side, so a search by position reads a run of them at once, with no gap
    // worked out for each.
    if (Search::by_position && packed() && stride == 1) {
        return consider_packed(row_start + first, row_start + last + 1, search);
    }
    for (int column = first; column <= last; column += stride) {
        if (column < 0 || near_chains_[row_start + column] == 0) continue;
        const double across = std::max({column * cut.side - wide.right, wide.left - (column + 1) * cut.side, 0.0});
        if (across * across + down * down <= search.best) consider_near(row_start + column, search);
    }
}

template <class Search>
void SpatialIndex::consider_near(std::size_t number, Search& search) const {
    if (packed()) return consider_packed(number, number + 1, search);
    for (std::uint32_t link = near_chains_[number]; link != 0 && !ended(search); link = links_[link].next) {
        search.consider(*links_[link].member, links_[link].member->position());
    }
}

template <class Search>
inline void SpatialIndex::consider_packed(std::size_t first, std::size_t end, Search& search) const {
    const Packed* const stop = packed_.data() + packed_starts_[end];
    for (const Packed* place = packed_.data() + packed_starts_[first]; place != stop && !ended(search); ++place) {
        search.consider(*place->member, place->position);
    }
}

/// Nobody in or below the quadrant is nearer to `from`, on either axis, than `least_gap`.
template <class Search>
void SpatialIndex::descend(Quadrant quadrant, const Box& from, Vec2 least_gap, Search& search) const {
    const std::size_t number = quadrants_.number_of(quadrant);
    any_at(number, [&](Instance& member) {
        search.consider(member, member.position());
        return ended(search);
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
