// Where material comes from: the piles on a mission's ground, and the camp's generator.

#include <set>

#include "thrive/field.h"

namespace qx {
namespace {

using Material = Field;

// Creates each pile many times on top of Frank, so that one which survives its own creation is
// collected in the next frame.
TEST_F(Material, PilesAreKeptAndPayByTheirKindAndMap) {
    const struct {
        Kind pile;
        Room map;
        double kept_one_in;
        std::set<double> values;
    } cases[] = {{kind::woodmat, rm_camp16, 1, {1, 2, 3, 4, 5}},
                 {kind::woodmatmore, rm_camplab, 4, {50, 60, 70}},
                 {kind::woodmatevenmore, rm_camplab, 10, {150}},
                 {kind::woodmatevenmoresuper, rm_camp16, 19, {500, 1000}},
                 {kind::woodmatevenmoresuper, rm_camptown, 13, {500, 1000}},
                 {kind::woodmatevenmoresuper, rm_camplab, 5, {500, 1000}},
                 {kind::woodmatevenmoresuper, rm_campnewhudson, 2, {500, 1000}}};
    for (const auto& [pile, map, kept_one_in, values] : cases) {
        enter_bare(map, {kind::frank});
        std::set<double> paid;
        int kept = 0;
        // Scaled by the odds, so about 800 are kept in every case: at one in 19, that is 15200
        // tries. Chance spreads such a number by 28 or so, which makes 130 a wide margin.
        for (int tried = 0; tried < 800 * kept_one_in; ++tried) {
            // Cleared before each try, so that `credits` holds the pay of a single pile.
            global.credits = 0;
            if (create(pile, {1000, 1000}).removed()) continue;
            run();
            ++kept;
            paid.insert(global.credits);
        }
        EXPECT_NEAR(kept, 800, 130) << map.name;
        // Equal sets mean that every listed value turned up and no other did.
        EXPECT_EQ(paid, values);
    }
}

TEST_F(Material, ACacheThatFrankAndACollectorReachTogetherPaysOnce) {
    // All three are created at the same default spot, so both collectors touch the cache in the
    // same frame.
    for (const Kind each : {kind::frank, kind::collector, kind::woodmatevenmoresuper}) create(each);
    run();
    EXPECT_THAT(global.credits, testing::AnyOf(500, 1000));
}

TEST_F(Material, TheGeneratorYieldsEverywhereButShowsAndIsRemovedOnlyInTheCamp) {
    for (const Room map : {rm_camp, rm_camp16}) {
        global.credits = 0;
        enter_bare(map, {kind::matieralgenerator});
        // A timeout gives -1, which also fails the lower bound of 6000.
        EXPECT_THAT(run_until([this] { return global.credits > 0; }, 10'001), testing::Ge(6000));
        EXPECT_LE(global.credits, 40);
        EXPECT_EQ(first(kind::matieralgenerator)->visible, map == rm_camp);
        // Stays set for the second room, where the same tap must leave the generator standing.
        global.remove = true;
        tap_room({1000, 1000});
        EXPECT_EQ(count(kind::matieralgenerator), map == rm_camp ? 0 : 1);
    }
}

TEST_F(Material, AGeneratorThatWasPickedUpDropsAtTheRelease) {
    const Instance& generator = create(kind::matieralgenerator);
    // It takes two right presses in quick succession to pick the generator up.
    for (int presses = 0; presses < 2; ++presses) {
        right_click_room({500, 500});
        run(10);
    }
    drag({500, 500}, {700, 600});
    // A copy, since `generator` follows the live object. The pointer then moves away to show that
    // the generator no longer goes with it.
    const Vec2 dropped = generator.position();
    EXPECT_LT(distance(dropped, {700, 600}), 40);
    game.input.move_pointer({100, 100});
    run(5);
    EXPECT_EQ(generator.position(), dropped);
    EXPECT_EQ(global.dragging, 0);
}

}  // namespace
}  // namespace qx
