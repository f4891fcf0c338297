#pragma once

#include <algorithm>
#include <span>

namespace qx {

/// Sets of numbers kept as links: each member links to one no higher in its set, and the lowest, its first, to
/// itself.
namespace linked_sets {

/// Halves the way to the first as it goes, so that later looks take fewer steps.
inline int first_of(std::span<int> links, int member) {
    while (links[member] != member) member = links[member] = links[links[member]];
    return member;
}

/// Joins the sets of the two, the later first linking to the earlier, and gives the first of the whole.
inline int join(std::span<int> links, int one, int other) {
    one = first_of(links, one);
    other = first_of(links, other);
    links[std::max(one, other)] = std::min(one, other);
    return std::min(one, other);
}

}  // namespace linked_sets
}  // namespace qx
