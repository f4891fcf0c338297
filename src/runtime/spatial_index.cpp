/*
 * Files members in chains, one per quadrant, threaded by index through a single vector of links
 * whose spares are reused. Inserting and erasing keep the chain, the level's member count and the
 * contents bits in step, because searches skip levels and quadrants by the latter two. A member
 * must be erased under the quadrant it was inserted in.
 */
#include "runtime/spatial_index.h"

#include <utility>

namespace qx {

SpatialIndex::SpatialIndex(const Quadrants& quadrants)
    : quadrants_(quadrants), levels_(quadrants.levels()), contents_(quadrants.count()), chains_(quadrants.count()) {}

void SpatialIndex::insert(Instance& member, Quadrant quadrant, double reach) {
    const std::uint32_t link = take_link();
    links_[link] = {&member, std::exchange(chains_[quadrants_.number_of(quadrant)], link)};
    ++levels_[quadrant.level].members;
    allow_reach(quadrant.level, reach);
    mark_filled(quadrant);
}

void SpatialIndex::erase(const Instance& member, Quadrant quadrant) {
    std::uint32_t& chain = chains_[quadrants_.number_of(quadrant)];
    // Points at whichever index leads to the link, the chain's head or a predecessor's next. Only
    // finding the member ends the loop, so it must be in this chain.
    std::uint32_t* place = &chain;
    while (links_[*place].member != &member) place = &links_[*place].next;
    // The next link is read before return_link overwrites it.
    return_link(std::exchange(*place, links_[*place].next));
    --levels_[quadrant.level].members;
    if (chain == 0) mark_emptied(quadrant);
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
        if (!was_empty) break;
        // Taken before the step to the parent: column 5, row 2 is part 1 of column 2, row 1, so 1
        // << 1 is set there.
        bit = bit_of(quadrant);
    }
}

void SpatialIndex::mark_emptied(Quadrant quadrant) {
    for (unsigned bit = own_members; quadrant.level < quadrants_.levels(); quadrant = quadrant.parent()) {
        std::uint8_t& contents = contents_[quadrants_.number_of(quadrant)];
        contents &= ~bit;
        if (contents != 0) break;
        bit = bit_of(quadrant);
    }
}

void SpatialIndex::allow_reach(int level, double reach) {
    constexpr double rounding = 1e-6;
    const double needed = reach + rounding;
    if (needed <= levels_[level].reach) return;
    levels_[level].reach = needed;
    // A search from the top widens by reach_with_lower, so higher levels must cover this one too.
    // Reaches only grow.
    for (int above = level; above < quadrants_.levels(); ++above) {
        levels_[above].reach_with_lower = std::max(levels_[above].reach_with_lower, needed);
    }
}

}  // namespace qx
