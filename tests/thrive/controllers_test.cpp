/*
 * Checks what the controller objects do over time: how fast and how far-sighted the zombies are,
 * how many come, when experience is paid and which days are marked. The tests set day, night, side
 * or frame rate in `global`, let the controller run and read the results from `global` and from
 * counts of instances. The controllers act on timers, so each expectation needs its frames to pass
 * first.
 */
#include "thrive/field.h"

namespace qx {
namespace {

using Pace = Field;

TEST_F(Pace, FollowsTheMapTheNightAndTheDays) {
    const struct {
        Room map;
        int night_of_day;  ///< 0 for daytime
        double aggro_range, speed;
    } cases[] = {{rm_camp16, 0, 300, 0.2},      {rm_camp16, 1, 400, 0.3},        {rm_camp16, 5, 1200, 1},
                 {rm_camptown, 0, 400, 0.3},    {rm_camptown, 3, 1400, 0.9},     {rm_camplab, 0, 600, 0.3},
                 {rm_camplab, 2, 1400, 0.6},    {rm_campnewhudson, 0, 600, 0.4}, {rm_campnewhudson, 2, 1400, 0.8},
                 {rm_campnewhudson, 3, 2000, 1}};
    for (const auto& [map, night_of_day, aggro_range, speed] : cases) {
        SCOPED_TRACE(std::string(map.name) + " " + std::to_string(night_of_day));
        global.night = night_of_day > 0;
        // Daytime is written as 0 in the table but still needs a valid day, so it becomes day 1.
        global.dayscount = std::max(night_of_day, 1);
        enter_bare(map, {kind::thriveModule});
        EXPECT_EQ(global.zombiespeed, 0);
        run(30);
        EXPECT_EQ(global.aggrorange, aggro_range);
        EXPECT_EQ(global.zombiespeed, speed);
        EXPECT_EQ(count(kind::deadrise), global.night ? 1 : 0);
        EXPECT_EQ(count(kind::zombienightfeederthrive), global.night ? 1 : 0);
    }
}

TEST_F(Pace, TheNightRaisesNothingAtTheLimitOfItsMap) {
    enter_bare(rm_camp16, {kind::thriveModule});
    global.night = true;
    // A hundred zombies fill the park. Those posted stay where they are and outlast the test, so
    // the number changes only when one is destroyed, and that makes room for exactly one riser.
    for (int posted = 0; posted < 100; ++posted) post_zombie({100, 100});
    run(60);
    EXPECT_EQ(count(kind::deadrise), 0);
    first(kind::zombie)->destroy();
    run(30);
    EXPECT_EQ(count(kind::deadrise), 1);
}

TEST_F(Pace, OnlyACampOfThreeDrawsTheDead) {
    enter_bare(rm_camp, {kind::thriveModule, kind::cop, kind::cop});
    const auto drawn = [this] { return count(kind::deadrise) + count(kind::zombie) > 0; };
    // -1 means that 600 frames went by without any. Two cops are too few, and the third brings the
    // dead.
    EXPECT_EQ(run_until(drawn, 600), -1);
    create(kind::cop);
    EXPECT_NE(run_until(drawn, 600), -1);
    EXPECT_EQ(global.zombiespeed, 0.1);
}

TEST_F(Pace, TheParkIsToppedUpToFiftyFromOneEdge) {
    // Left, top, right and bottom of each strip, in the order of `global.side` from 1 to 4. The
    // check grows a strip by 10 because the zombies may have moved since they appeared.
    const Box edges[] = {{10, 5, 2990, 5}, {10, 2995, 2990, 2995}, {5, 10, 5, 2990}, {2995, 10, 2995, 2990}};
    for (global.side = 1; global.side <= 4; ++global.side) {
        enter_bare(rm_camp16, {kind::thriveModule});
        run(55);
        EXPECT_EQ(count(kind::zombie), 50);
        for (const Instance& zombie : game.world.all(kind::zombie)) {
            EXPECT_TRUE(edges[global.side - 1].grown(10).contains(zombie.position())) << global.side;
        }
    }
    // No edge is chosen, so nobody comes.
    global.side = 0;
    enter_bare(rm_camp16, {kind::thriveModule});
    run(55);
    EXPECT_EQ(count(kind::zombie), 0);
}

TEST_F(Pace, ExperienceTricklesEveryHalfMinute) {
    create(kind::thriveModule);
    // One frame short of 30 seconds at 60 a second. After the change of rate, 900 frames make the
    // next half minute.
    run(1799);
    EXPECT_EQ(global.zombiepoints, 0);
    set_fps(30);
    EXPECT_EQ(global.zombiepoints, 1);
    run(900);
    EXPECT_EQ(global.zombiepoints, 2);
    global.thrive = false;
    run(900);
    EXPECT_EQ(global.zombiepoints, 2);
}

TEST_F(Pace, EveryOtherDayIsMarkedUpToTheSixth) {
    create(kind::gameplayobjectivesthrive);
    // Days 1 to 8: a mark is added on days 2, 4 and 6, and none after that.
    for (const int marks : {0, 1, 1, 2, 2, 3, 3, 3}) {
        run(600);
        EXPECT_EQ(count(kind::thrivecameraadjust), marks) << "day " << global.dayscount;
        EXPECT_EQ(global.pausecamera, marks > 0);
        ++global.dayscount;
    }
    enter_bare(rm_camplab, {kind::thriveModule});
    EXPECT_FALSE(global.pausecamera);
}

}  // namespace
}  // namespace qx
