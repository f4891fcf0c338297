/*
 * Each run first lists which kinds present have partners in which families, then lets one side of
 * each pairing search around its instances, and only then runs the handlers. Pairs are collected
 * and sorted before any handler is called, so what handlers change cannot affect which pairs were
 * found or their order. The interests must be sorted before looking starts, because the head
 * counts that choose the seeking side come from a binary search over them.
 */
#include "runtime/world/contact_finder.h"

#include <algorithm>
#include <utility>

namespace qx {

namespace {

// Groups interests by family, then by the other family: indices 3 and 5 give 3 * 65536 + 5 =
// 196613. The second index must fit in 16 bits.
constexpr std::uint32_t key_of(Kind family, Kind other) {
    return static_cast<std::uint32_t>(index_of(family) << 16 | index_of(other));
}

}  // namespace

void ContactFinder::run() {
    collect_interests();
    pairs_.clear();
    for (const Interest& interest : interests_) {
        if (!does_the_looking(interest)) continue;
        const bool own_family = catalog_.kinds().family_of(interest.kind) == interest.other;
        for (Instance& seeker : census_.exactly(interest.kind).walk()) look(seeker, interest.other, own_family);
    }
    std::ranges::sort(pairs_, {}, &Pair::order);
    for (const Pair& pair : pairs_) dispatch(pair);
}

bool ContactFinder::rarer(Kind kind, Kind other) const {
    // Equal counts fall to the lower kind, so of two different kinds exactly one is rarer.
    return std::pair(count(kind), kind) < std::pair(count(other), other);
}

void ContactFinder::collect_interests() {
    const KindTree& kinds = catalog_.kinds();
    interests_.clear();
    for (std::size_t row = 0; row < kinds.size(); ++row) {
        const auto kind = static_cast<Kind>(row);
        if (count(kind) == 0) continue;
        const Kind family = kinds.family_of(kind);
        const auto first = std::ssize(interests_);
        for (const Kind partner : catalog_.partners(kind)) {
            const Kind other = kinds.family_of(partner);
            // Partners are listed on both sides, so within a family the rarer kind takes the pair
            // up from its own row.
            if (count(partner) == 0 || (other == family && rarer(partner, kind))) continue;
            // Searches only this kind's own entries, so it gets one interest per family however
            // many partners it has there.
            const auto known = std::ranges::find(interests_.begin() + first, interests_.end(), other, &Interest::other);
            if (known == interests_.end()) interests_.push_back({key_of(family, other), kind, other});
        }
    }
    std::ranges::sort(interests_, {}, &Interest::families);
}

int ContactFinder::instances_interested(Kind family, Kind other) const {
    int instances = 0;
    for (const Interest& interest :
         std::ranges::equal_range(interests_, key_of(family, other), {}, &Interest::families)) {
        instances += count(interest.kind);
    }
    return instances;
}

bool ContactFinder::does_the_looking(const Interest& interest) const {
    const Kind family = catalog_.kinds().family_of(interest.kind);
    // With 3 instances interested against 10000, the side with 3 looks and the other does not.
    // Equal totals fall to the lower family, and within one family both sides are equal, so the
    // test holds.
    return std::pair(instances_interested(family, interest.other), family) <=
           std::pair(instances_interested(interest.other, family), interest.other);
}

void ContactFinder::look(Instance& seeker, Kind family, bool own_family) {
    nearby_.clear();
    census_.gather(family, seeker.bounds(), nearby_);
    for (Instance* other : nearby_) {
        // Also drops the seeker itself, whose id is not below its own.
        if (own_family && !records(seeker, *other)) continue;
        if (!has_handler(seeker.kind(), other->kind()) || !seeker.touches(*other)) continue;
        // Which side seeks depends on head counts, so the pair is put in a fixed order instead. A
        // seeker of kind 7, id 4, that meets kind 2, id 9, comes second, and the order is 9 << 32
        // | 4.
        const bool seeker_first = std::pair(seeker.kind(), seeker.id()) < std::pair(other->kind(), other->id());
        Instance* first = seeker_first ? &seeker : other;
        Instance* second = seeker_first ? other : &seeker;
        pairs_.push_back({std::uint64_t{first->id()} << 32 | second->id(), first, second});
    }
}

bool ContactFinder::records(const Instance& seeker, const Instance& other) const {
    if (seeker.kind() == other.kind()) return seeker.id() < other.id();
    return rarer(seeker.kind(), other.kind());
}

bool ContactFinder::has_handler(Kind kind, Kind other) const {
    return catalog_.handler(kind, other) != nullptr || catalog_.handler(other, kind) != nullptr;
}

void ContactFinder::dispatch(const Pair& pair) const {
    Instance& first = *pair.first;
    Instance& second = *pair.second;
    // An earlier pair may have removed either one. The check is made once per pair, so the second
    // handler runs whatever the first did.
    if (first.removed() || second.removed()) return;
    if (const ContactHandler* handler = catalog_.handler(first.kind(), second.kind())) (*handler)(first, second);
    if (const ContactHandler* handler = catalog_.handler(second.kind(), first.kind())) (*handler)(second, first);
}

}  // namespace qx
