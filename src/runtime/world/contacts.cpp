/*
 * Holds at most one rule per group by erasing the older before appending.
 */
#include "runtime/world/contacts.h"

#include <utility>

namespace qx {

void Contacts::set(Kind group, ContactHandler handler) {
    std::erase_if(rules_, [group](const Rule& rule) { return rule.group == group; });
    rules_.push_back({group, std::move(handler)});
}

}  // namespace qx
