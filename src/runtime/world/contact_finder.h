#pragma once

#include <cstdint>
#include <vector>

#include "runtime/search/census.h"
#include "runtime/world/catalog.h"

namespace qx {

/// Finds the pairs that overlap and have a handler, and runs the handlers.
///
/// Between two families the side with fewer instances does the looking, so three bullets among ten thousand zombies
/// cost three searches. Within one family the rarer kind of each pair of kinds does.
class ContactFinder {
public:
    ContactFinder(const Catalog& catalog, const Census& census) : catalog_(catalog), census_(census) {}

    void run();

private:
    /// A kind that is in the room and has partners in the family `other`.
    struct Interest {
        std::uint32_t families;
        Kind kind;
        Kind other;
    };
    struct Pair {
        std::uint64_t order;  ///< both ids, so that pairs run in the order in which their members were created
        Instance* first;
        Instance* second;
    };

    int count(Kind kind) const { return census_.exactly(kind).size(); }
    bool rarer(Kind kind, Kind other) const;
    void collect_interests();
    int instances_interested(Kind family, Kind other) const;
    bool does_the_looking(const Interest& interest) const;
    void look(Instance& seeker, Kind family, bool own_family);
    /// Within one family both sides of a pair find each other, and only one of them records it.
    bool records(const Instance& seeker, const Instance& other) const;
    /// Whether either side has a handler for the other.
    bool has_handler(Kind kind, Kind other) const;
    void dispatch(const Pair& pair) const;

    const Catalog& catalog_;
    const Census& census_;
    std::vector<Interest> interests_;
    std::vector<Instance*> nearby_;
    std::vector<Pair> pairs_;
};

}  // namespace qx
