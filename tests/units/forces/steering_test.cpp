/*
 * Measures what units decide under their AI by pinning them to one spot, so that distances stay as
 * the test set them, and by reading speed or heading afterwards. The tables give thresholds per
 * kind, and each threshold is probed just inside and just outside. The later tests run at 30
 * frames a second and count upkeeps and shots to show that timers keep their pace when frames are
 * scarce. Each probe builds its own Drill, so no target or timer carries over.
 */
#include <algorithm>

#include "units/forces/drill.h"

// How units walk under their AI, and how their ticks keep up on a slow machine.
namespace qx {
namespace {

/// Holds the unit where it stands, and gives the least and the greatest speed that it takes meanwhile.
Range speeds_taken(Drill& drill, Instance& unit, int frames) {
    const Vec2 spot = unit.position();
    // Both ends start at zero, so low is at most 0 and high at least 0 even if the unit walks one
    // way throughout. Callers must compare with that in mind.
    Range speeds{};
    for (int frame = 0; frame < frames; ++frame) {
        drill.run();
        // Putting the unit back after each frame keeps its gap to the foe or obstacle, so its
        // decision is tested at one distance and not along a walk.
        unit.move_to(spot);
        speeds = {std::min(speeds.low, unit.speed()), std::max(speeds.high, unit.speed())};
    }
    return speeds;
}

TEST(Steering, EachKindBacksOffStandsOrWalksOnByItsDistanceFromAFoe) {
    // Marks a way of moving that a row does not probe. It must differ from every real gap in the
    // table, the smallest of which is 4.
    constexpr double never = -1;
    const struct {
        Kind unit;
        int weaponchoice;
        Kind foe;
        // Gaps at which the unit must show a negative, a zero and a positive speed. Many sit on
        // either side of a threshold: military stands at 149 and walks at 151.
        double backs_off_at, stands_at, walks_at;
        // Multiplies the expected speed at the 30 frames a second used here. The rows with 2 are
        // those that cover twice the distance per frame to make up for the slow rate.
        double pace_when_slow = 1;
    } cases[] = {
        {kind::cop, 0, still_raider, 24, never, 51},
        {kind::civilianmilitia, 0, still_raider, 24, never, 51},
        {kind::civilianmilitia, 1, still_raider, 12, never, 25},
        {kind::military, 0, still_raider, 49, 149, 151},
        {kind::militarysniper, 0, still_raider, 24, 598, 600},
        {kind::merc, 1, still_raider, 24, 51, 600},
        {kind::swatelitesmg, 0, still_raider, 49, 148, 150},
        {kind::swatelite, 0, still_raider, never, 49, 51},
        {kind::hazmat, 0, still_raider, never, 39, 41},
        {kind::medic, 0, still_raider, never, 10, 101},
        {kind::firefighter, 0, still_raider, never, 4, 6, 2},
        {kind::raiderbasic, 1, still_human, 49, 99, 101},
        {kind::raidermarksman, 0, still_human, 49, 51, 101},
        {kind::medic, 0, kind::zombie, 24, 99, 101, 2},
        {kind::firefighter, 0, kind::zombie, never, 4, 6, 2},
    };
    for (const auto& row : cases) {
        for (const auto& [gap, way] : {std::pair{row.backs_off_at, -1}, {row.stands_at, 0}, {row.walks_at, 1}}) {
            if (gap == never) continue;
            SCOPED_TRACE(testing::Message() << name_of(row.unit) << " at " << gap << " from " << name_of(row.foe));
            Drill drill;
            drill.set_fps(30);
            drill.global.peacemode = false;
            auto& unit = drill.armed(row.unit, row.weaponchoice);
            // Near enough to become its chosen target.
            auto& foe = drill.beside(unit, row.foe, 40);
            drill.run(61);
            // The foe was placed at 40, so the shift is the difference: a gap of 24 moves it by
            // -16 and one of 600 by 560. It moves only after the 61 frames in which it is picked,
            // because some of the probed gaps are much larger than 40.
            foe.move_by({gap - 40, 0});

            unit.AIactivate = true;
            const Range speeds = speeds_taken(drill, unit, 120);
            const double speed = way * drill.global.aimovementspeed * row.pace_when_slow;
            // Checking both ends also rules out a step the other way. With way -1 and a speed of
            // s, low must be -s and high 0; with way 0 both must be 0.
            EXPECT_DOUBLE_EQ(speeds.low, std::min(speed, 0.0));
            EXPECT_DOUBLE_EQ(speeds.high, std::max(speed, 0.0));
        }
    }
}

TEST(Steering, WhoTurnsAtWhichObstacleAndUnderWhichAiFlag) {
    constexpr auto AIactivate = &HumanRecord::AIactivate;
    constexpr auto AIcontrol = &HumanRecord::AIcontrol;
    const struct {
        Kind unit, obstacle;
        // A pointer to member, so that each row names which of the two AI flags makes this kind
        // turn.
        bool HumanRecord::*flag;
        // Probed 0.3 to either side: a cop at a block must turn at 1.7 and must not at 2.3.
        double turns_within;
        bool in_doorways;
    } cases[] = {
        {kind::cop, kind::block, AIactivate, 2, false},           {kind::cop, kind::wallP, AIcontrol, 1, false},
        {kind::civilianmilitia, kind::block, AIcontrol, 2, true}, {kind::military, kind::block, AIactivate, 2, false},
        {kind::military, kind::wallP, AIcontrol, 3, true},        {kind::swatelite, kind::wallP, AIcontrol, 3, true},
        {kind::medic, kind::wallP, AIcontrol, 3, true},           {kind::hazmat, kind::wallP, AIcontrol, 3, true},
        {kind::raiderbasic, kind::wallP, AIcontrol, 2, true},
    };
    for (const auto& row : cases) {
        // Builds the whole scene anew for each call, so the four checks of a row differ only in
        // margin, flag and door.
        const auto turns = [&](double margin, bool flag, bool in_doorway) {
            Drill drill;
            auto& unit = drill.human(row.unit);
            unit.*row.flag = flag;
            drill.beside(unit, row.obstacle, row.turns_within + margin);
            if (in_doorway) drill.create(kind::door);
            // A foe whom peace mode spares keeps it from wandering.
            drill.create(unit.is(kind::raiderbasic) ? still_human : still_raider, {500, 580});
            // Taken once the scene is complete and before the first frame, so any difference after
            // 100 frames is the unit's own turn.
            const double heading = unit.direction();
            speeds_taken(drill, unit, 100);
            return unit.direction() != heading;
        };
        SCOPED_TRACE(testing::Message() << name_of(row.unit) << " at " << name_of(row.obstacle));
        EXPECT_TRUE(turns(-0.3, true, false));
        EXPECT_FALSE(turns(0.3, true, false));
        // Repeats the gap that made the unit turn, with the flag off, to show that the flag and
        // not the obstacle alone decides.
        EXPECT_FALSE(turns(-0.3, false, false));
        EXPECT_EQ(turns(-0.3, true, true), row.in_doorways);
    }
}

// The medic beside the unit makes upkeeps countable through health. Ten periods must add exactly
// 20: that is 150 frames for a period of 15 and 300 for one of 30. An upkeep that came half as
// often would add only half as much.
TEST(SlowMachine, UpkeepsComeTwiceAsOftenAndForSomeHalfAsOftenWhenZoomedOut) {
    for (const auto& [each, near, far] : {std::tuple{kind::cop, 15, 15},
                                          {kind::civilian, 30, 30},
                                          {kind::civilianstandstill, 15, 30},
                                          {kind::civilianmilitia, 15, 30},
                                          {kind::military, 15, 15},
                                          {kind::swatelite, 15, 15},
                                          {kind::firefighter, 15, 15},
                                          {kind::hazmat, 15, 30}}) {
        for (const auto& [zoom, period] : {std::pair{1.0, near}, {1.3, far}}) {
            Drill drill;
            drill.set_fps(30);
            drill.global.zoom_level = zoom;
            auto& unit = drill.human(each);
            drill.beside(unit, kind::medic, 10);
            speeds_taken(drill, unit, 60);
            // Health is set only after 60 frames of settling, so healing during those does not
            // count. Sixty is a multiple of both 15 and 30, which leaves whole periods to measure.
            unit.human_hp = 10;
            speeds_taken(drill, unit, 10 * period);
            EXPECT_EQ(unit.human_hp, 30) << name_of(each) << " at zoom " << zoom;
        }
    }
}

TEST(SlowMachine, FireTicksAreHalvedAndCooldownsRunByTheFrameFactor) {
    constexpr int shots = 200;
    const struct {
        Kind shooter;
        int weaponchoice;
        Kind projectile;
        // Mean number of frames between shots at 30 frames a second.
        double cadence;
    } cases[] = {
        {kind::cop, 0, kind::pistolcop, 26},
        {kind::civilianmilitia, 0, kind::pistolcop, 22.4},
        {kind::militarysniper, 0, kind::snipermilitary, 60},
        {kind::raiderbasic, 1, kind::pistolraider, 33},
        {kind::hazmat, 0, kind::flame, 15},
    };
    for (const auto& [shooter, weaponchoice, projectile, cadence] : cases) {
        Drill drill;
        drill.set_fps(30);
        drill.beside(drill.armed(shooter, weaponchoice), kind::zombie, 60);
        double frames = 0;
        for (int shot = 0; shot < shots; ++shot) frames += drill.frames_to_next(projectile, 1000);
        // Averaging over 200 shots evens out gaps of different length, and the margin of 12
        // percent takes up the rest: for the cop's 26 the mean may lie between 22.88 and 29.12.
        EXPECT_NEAR(frames / shots, cadence, cadence * 0.12) << name_of(shooter);
    }
}

}  // namespace
}  // namespace qx
