#include "runtime/paths/frontier.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "runtime/random.h"

// The frontier's order against a plain sorted one, for candidates small enough that a band holds four in place, two, or
// one.
namespace qx {
namespace {

struct Nothing {};
struct Bulk {
    std::array<std::byte, 48> bytes{};
};

template <class Cost, class Payload>
struct Entry {
    double estimate = 0;
    Cost cost = 0;
    int number = 0;
    [[no_unique_address]] Payload payload{};

    bool yields_to(const Entry& other) const { return cost != other.cost ? cost < other.cost : number < other.number; }
    /// The order in which a frontier should give them out.
    bool operator<(const Entry& other) const {
        return estimate != other.estimate ? estimate < other.estimate : other.yields_to(*this);
    }
};

/// How a case's estimates creep: from the first by up to `rise` each, on steps of `grain`. A coarse grain crowds the
/// bands, and few costs make ties among them.
struct Creep {
    double rise;
    double grain;
    int costs;
};

constexpr std::array creeps{
    Creep{.rise = 4, .grain = 1.0 / 64, .costs = 1000},  // most bands hold one or two
    Creep{.rise = 1, .grain = 0.5, .costs = 3},          // a few bands crowded with ties
    Creep{.rise = 60, .grain = 1.0 / 4, .costs = 20},    // beyond the room made, far apart
};

template <class Candidate>
class FrontierTest : public testing::Test {};

using Sizes = testing::Types<Entry<float, Nothing>, Entry<double, Nothing>, Entry<double, Bulk>>;
static_assert(sizeof(Entry<float, Nothing>) == 16 && sizeof(Entry<double, Nothing>) == 24);
TYPED_TEST_SUITE(FrontierTest, Sizes);

TYPED_TEST(FrontierTest, GivesOutWhatItHoldsInSortedOrder) {
    Random random(7);
    Frontier<TypeParam> frontier;
    frontier.make_room(16);
    for (const Creep& creep : creeps) {
        for (int search = 0; search < 20; ++search) {
            const double first = random.real(0, 100);
            frontier.restart(first);
            std::set<TypeParam> plain;
            double lowest = first;  // as in a search, none comes in below the best taken
            for (int step = 0; step < 2000; ++step) {
                if (plain.empty() || random.one_in(3) || (step < 1000 && !random.one_in(3))) {
                    const double rise = static_cast<int>(random.real(0, creep.rise) / creep.grain) * creep.grain;
                    const TypeParam newcomer{.estimate = lowest + rise,
                                             .cost = static_cast<float>(random.integer(1, creep.costs)),
                                             .number = step};
                    frontier.add(newcomer);
                    plain.insert(newcomer);
                } else {
                    ASSERT_FALSE(frontier.empty());
                    const TypeParam best = frontier.take_best();
                    ASSERT_EQ(best.number, plain.begin()->number) << "search " << search << ", step " << step;
                    lowest = best.estimate;
                    plain.erase(plain.begin());
                }
            }
            ASSERT_EQ(frontier.empty(), plain.empty());
        }
    }
}

}  // namespace
}  // namespace qx
