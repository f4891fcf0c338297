#include "runtime/spatial_index.h"

namespace qx {

SpatialIndex::SpatialIndex(const Quadrants& quadrants)
    : quadrants_(quadrants), levels_(quadrants.levels()), totals_(quadrants.count()), members_(quadrants.count()) {}

void SpatialIndex::insert(Instance& member, Quadrant quadrant, double reach) {
    members_[quadrants_.number_of(quadrant)].push_back(&member);
    tally(quadrant, 1);
    allow_reach(quadrant.level, reach);
}

void SpatialIndex::erase(const Instance& member, Quadrant quadrant) {
    std::vector<Instance*>& members = members_[quadrants_.number_of(quadrant)];
    *std::ranges::find(members, &member) = members.back();
    members.pop_back();
    tally(quadrant, -1);
}

void SpatialIndex::allow_reach(int level, double reach) {
    constexpr double rounding = 1e-6;
    const double needed = reach + rounding;
    if (needed <= levels_[level].reach) return;
    levels_[level].reach = needed;
    for (int above = level; above < quadrants_.levels(); ++above) {
        levels_[above].reach_with_lower = std::max(levels_[above].reach_with_lower, needed);
    }
}

void SpatialIndex::tally(Quadrant quadrant, int change) {
    levels_[quadrant.level].members += change;
    for (; quadrant.level < quadrants_.levels(); quadrant = quadrant.parent()) {
        totals_[quadrants_.number_of(quadrant)] += change;
    }
}

}  // namespace qx
