/*
 * Files each member in up to two chains: one for its own quadrant, and one for the near level's
 * quadrant around it unless its own is larger than that. Filing and removal also keep the member
 * counts, the reaches and the content bits by which searches skip empty or distant ground. Both
 * chains draw links from one array with a spare chain. The packed copy is built from the near
 * chains, so any insertion or removal discards it first.
 */
#include "runtime/search/spatial_index.h"

#include <utility>

namespace qx {

namespace {

/// The lowest level at which a quadrant would hold no more than one member, were they spread evenly.
int level_for_one(const Quadrants& quadrants, int members) {
    const Quadrants::Level& cut = quadrants.level(0);
    const double room = cut.columns * cut.rows * cut.side * cut.side;
    // A room of 1024 by 1024 with 100 members gives 102.4, and so the level with sides of 128. An
    // empty class counts as one member, which avoids dividing by zero.
    return quadrants.level_for(std::sqrt(room / std::max(members, 1)));
}

}  // namespace

SpatialIndex::SpatialIndex(const Quadrants& quadrants, int members)
    : quadrants_(quadrants),
      levels_(quadrants.levels()),
      contents_(quadrants.count()),
      chains_(quadrants.count()),
      made_for_(members),
      near_level_(level_for_one(quadrants, members)) {
    const Quadrants::Level& near = quadrants.level(near_level_);
    near_chains_.resize(static_cast<std::size_t>(near.columns) * near.rows);
    // The packed near level takes its memory now, for as many members as the index serves, so that packing it in a
    // busy frame meets no fresh page.
    packed_starts_.resize(near_chains_.size() + 1);
    packed_.resize(static_cast<std::size_t>(members) * growth);
    unpack();
}

void SpatialIndex::insert(Instance& member, Quadrant quadrant, double reach) {
    unpack();
    add_link(member, chains_[quadrants_.number_of(quadrant)]);
    if (quadrant.level <= near_level_) {
        add_link(member, near_chain(quadrant));
    } else {
        // While this is above zero, searches skip the near rings and walk the tree, as the near
        // chains lack this member.
        ++filed_above_near_;
    }
    ++levels_[quadrant.level].members;
    allow_reach(quadrant.level, reach);
    mark_filled(quadrant);
}

void SpatialIndex::erase(const Instance& member, Quadrant quadrant) {
    // The quadrant must be the one the member was filed under, since the chain walks below stop
    // only on finding it.
    unpack();
    std::uint32_t& chain = chains_[quadrants_.number_of(quadrant)];
    drop_link(member, chain);
    if (quadrant.level <= near_level_) {
        drop_link(member, near_chain(quadrant));
    } else {
        --filed_above_near_;
    }
    --levels_[quadrant.level].members;
    if (chain == 0) mark_emptied(quadrant);
}

void SpatialIndex::pack() {
    // Chains of 2, 0 and 3 members give starts of 0, 2, 2 and 5, the final one closing the last
    // quadrant. Both arrays must be empty beforehand, since this only appends.
    for (const std::uint32_t chain : near_chains_) {
        packed_starts_.push_back(static_cast<std::uint32_t>(packed_.size()));
        for (std::uint32_t link = chain; link != 0; link = links_[link].next) {
            packed_.push_back({links_[link].member->position(), links_[link].member});
        }
    }
    packed_starts_.push_back(static_cast<std::uint32_t>(packed_.size()));
}

void SpatialIndex::unpack() {
    // Cleared, not freed, so that packing again takes no fresh memory.
    packed_starts_.clear();
    packed_.clear();
}

void SpatialIndex::add_link(Instance& member, std::uint32_t& chain) {
    const std::uint32_t link = take_link();
    links_[link] = {&member, std::exchange(chain, link)};
}

void SpatialIndex::drop_link(const Instance& member, std::uint32_t& chain) {
    std::uint32_t* place = &chain;
    while (links_[*place].member != &member) place = &links_[*place].next;
    return_link(std::exchange(*place, links_[*place].next));
}

std::uint32_t& SpatialIndex::near_chain(Quadrant quadrant) {
    // Each level up halves the column and row: from level 0 to level 2, column 13 and row 6 become
    // 3 and 1. The quadrant may not lie above the near level, or the shift would be negative.
    const int steps = near_level_ - quadrant.level;
    const int columns = quadrants_.level(near_level_).columns;
    return near_chains_[static_cast<std::size_t>(quadrant.row >> steps) * columns + (quadrant.column >> steps)];
}

std::uint32_t SpatialIndex::take_link() {
    if (spare_links_ == 0) {
        spare_links_ = static_cast<std::uint32_t>(links_.size());
        links_.emplace_back();
    }
    return std::exchange(spare_links_, links_[spare_links_].next);
}

void SpatialIndex::return_link(std::uint32_t link) {
    links_[link] = {nullptr, std::exchange(spare_links_, link)};
}

void SpatialIndex::mark_filled(Quadrant quadrant) {
    for (unsigned bit = own_members; quadrant.level < quadrants_.levels(); quadrant = quadrant.parent()) {
        std::uint8_t& contents = contents_[quadrants_.number_of(quadrant)];
        const bool was_empty = contents == 0;
        contents |= bit;
        // A quadrant that already held something has its bit set in its parent, and so on up to
        // the root.
        if (!was_empty) break;
        bit = bit_of(quadrant);
    }
}

void SpatialIndex::mark_emptied(Quadrant quadrant) {
    for (unsigned bit = own_members; quadrant.level < quadrants_.levels(); quadrant = quadrant.parent()) {
        std::uint8_t& contents = contents_[quadrants_.number_of(quadrant)];
        contents &= ~bit;
        // Whatever remains here, own members or another part's, keeps the bits above valid.
        if (contents != 0) break;
        bit = bit_of(quadrant);
    }
}

void SpatialIndex::allow_reach(int level, double reach) {
    constexpr double rounding = 1e-6;
    const double needed = reach + rounding;
    // Reaches only grow and are not lowered when a member leaves, so they stay upper bounds for
    // those who remain.
    if (needed <= levels_[level].reach) return;
    levels_[level].reach = needed;
    // Levels above include this one in their combined reach, which bounds the boxes of everyone in
    // or below their quadrants.
    for (int above = level; above < quadrants_.levels(); ++above) {
        levels_[above].reach_with_lower = std::max(levels_[above].reach_with_lower, needed);
    }
}

}  // namespace qx
