/*
 * Numbers the kinds depth-first, so that a class and all below it fill one unbroken range and
 * `counts_as` need only compare places; group lists, families and a name index are also worked out
 * once, here.
 */
#include "runtime/kinds.h"

#include <algorithm>

namespace qx {

KindTree::KindTree(std::span<const KindRow> rows)
    : rows_(rows.begin(), rows.end()), spans_(rows.size()), groups_(rows.size()) {
    int next = 0;
    for (std::size_t row = 0; row < size(); ++row) {
        const auto kind = static_cast<Kind>(row);
        if (rows_[row].parent == no_kind) next = number(kind, next);

        std::vector<Kind>& groups = groups_[row];
        for (Kind group = kind; group != no_kind; group = (*this)[group].parent) groups.push_back(group);
        // Read before the save set is added, while the last entry is still the topmost class.
        families_.push_back(groups.back());
        if (rows_[row].set != no_kind) groups.push_back(rows_[row].set);
        by_name_.push_back(kind);
    }
    std::ranges::sort(by_name_, {}, [this](Kind kind) { return (*this)[kind].name; });
}

int KindTree::number(Kind kind, int next) {
    spans_[index_of(kind)].first = next++;
    for (std::size_t row = 0; row < size(); ++row) {
        if (rows_[row].parent == kind) next = number(static_cast<Kind>(row), next);
    }
    // A root with two childless kinds below it spans 0 to 2, and they span 1 to 1 and 2 to 2.
    spans_[index_of(kind)].last = next - 1;
    return next;
}

Kind KindTree::find(std::string_view name) const {
    const auto found = std::ranges::lower_bound(by_name_, name, {}, [this](Kind kind) { return (*this)[kind].name; });
    return found != by_name_.end() && (*this)[*found].name == name ? *found : no_kind;
}

}  // namespace qx
