/*
 * Holds members and their ids in two parallel vectors sorted by id, so that a place is found by
 * binary search even where a member has left a null.
 */
#include "runtime/instance/roster.h"

#include <algorithm>

namespace qx {

void Roster::add(Instance& instance) {
    // Nearly always the newest; an older one comes only when it changes its layer.
    const bool newest = ids_.empty() || ids_.back() < instance.id();
    // An instance that comes back lands before its own old hole, so `drop` finds the live entry
    // first.
    const auto place = newest ? ids_.end() : std::ranges::lower_bound(ids_, instance.id());
    members_.insert(members_.begin() + (place - ids_.begin()), &instance);
    ids_.insert(place, instance.id());
    ++size_;
}

void Roster::drop(const Instance& instance) {
    // The id stays, which keeps the search order whole.
    members_[std::ranges::lower_bound(ids_, instance.id()) - ids_.begin()] = nullptr;
    --size_;
}

void Roster::close_holes() {
    std::size_t kept = 0;
    for (std::size_t place = 0; place < members_.size(); ++place) {
        if (members_[place] == nullptr) continue;
        members_[kept] = members_[place];
        ids_[kept++] = ids_[place];
    }
    members_.resize(kept);
    ids_.resize(kept);
}

}  // namespace qx
