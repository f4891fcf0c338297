/*
 * Plays out what brings people and zombies into the world, and what stops it, on a small simulated
 * field. Most tests place a few things, run a set number of frames, then count what exists of a
 * kind. A count takes in the kinds derived from the one asked for, so a hellhound also counts as a
 * zombie. The frame-counting calls advance the simulation, so each starts where the last one
 * stopped and their order is part of the test.
 */
#include "zombies/pen.h"

namespace qx {
namespace {

TEST(Spawner, TicksAtItsKindsPaceForTheFrameRate) {
    const struct {
        Kind spawner;
        Kind made;
        int fps;
        int first;
        int period;
    } paces[] = {
        {kind::spawnercivilian, kind::civilian, 60, 30, 60},
        {kind::spawnercivilianmilitia, kind::civilianmilitia, 50, 30, 240},
        {kind::spawnercops, kind::cop, 51, 30, 240},
        {kind::spawnerrifle, kind::militaryrifle, 50, 30, 600},
        {kind::spawnerzombie, kind::zombie, 60, 60, 120},
        {kind::spawnerzombiemedic1, kind::zombiemedic, 55, 60, 480},
        {kind::spawnerzombiecop, kind::zombiecop, 55, 60, 120},
    };
    for (const auto& pace : paces) {
        SCOPED_TRACE(name_of(pace.spawner));
        Pen pen;
        pen.set_fps(pace.fps);
        pen.create(pace.spawner);
        // The first call stops at the first arrival and the second counts on from there, which is
        // why they give different numbers: a civilian spawner at 60 fps makes one after 30 frames
        // and the next 60 later. The limit of 700 has to stay above the longest period, 600.
        EXPECT_EQ(pen.frames_to_next(pace.made, 700), pace.first);
        EXPECT_EQ(pen.frames_to_next(pace.made, 700), pace.period);
    }
}

TEST(HumanSpawner, WaitsOutAPauseANearZombieAndItsCap) {
    Pen pen;
    const Instance& civilians = pen.create(kind::spawnercivilian);
    const Instance& police = pen.create(kind::spawnercops, {900, 900});
    pen.global.pause = true;
    pen.run(300);
    EXPECT_EQ(pen.count(kind::humanP), 0);
    // One marker for each of the two spawners, even while the pause keeps them from making
    // anybody.
    EXPECT_EQ(pen.count(kind::attackhumansshadow), 2) << "it draws zombies all the same";

    pen.global.pause = false;
    for (const Instance* spawner : {&civilians, &police}) pen.beside(*spawner, kind::attackinfectedcivilian, 15);
    // Room for 55 periods of 240 frames, the police pace in the table above, so a count of exactly
    // 50 shows the cap and not a lack of time. The same near zombie that silences the civilian
    // spawner does not hold back the police.
    pen.run(240 * 55);
    EXPECT_EQ(pen.count(kind::civilian), 0);
    EXPECT_EQ(pen.count(kind::cop), 50);
    EXPECT_NEAR(pen.count(kind::copshotgun), 25, 20);
}

TEST(HumanSpawner, FallsToZombiesBlastsAndItsEnemiesAtWar) {
    const struct {
        Kind spawner;
        Kind visitor;
        bool peace;
        bool stands;
    } visits[] = {
        {kind::spawnersoldier, kind::zombie, true, false},      {kind::spawnersoldier, kind::rpgexplosion, true, false},
        {kind::spawnersoldier, kind::raiderbasic, true, true},  {kind::spawnersoldier, kind::raiderbasic, false, false},
        {kind::spawnerraiders, kind::raiderbasic, false, true}, {kind::spawnerraiders, kind::civilian, false, false},
    };
    for (const auto& visit : visits) {
        Pen pen;
        pen.global.peacemode = visit.peace;
        pen.create(visit.spawner);
        pen.create(visit.visitor);
        // The second visitor checks that a spawner falls once: two zombies on one soldier spawner
        // must leave a single nest, not two.
        pen.create(visit.visitor);
        pen.run();
        EXPECT_EQ(pen.count(visit.spawner), visit.stands ? 1 : 0) << name_of(visit.visitor);
        EXPECT_EQ(pen.count(kind::spawnerzombiemilitary), visit.visitor == kind::zombie ? 1 : 0);
    }
}

TEST(ZombieSpawner, StandsStillUnderFireAndBreedsOnceMoreAsItDies) {
    Pen pen;
    ZombieRecord& nest = pen.zombie(kind::spawnerzombiesnow);
    pen.strike(nest, kind::submachine);
    nest.set_speed(1);
    pen.strike(nest, kind::snipermilitary);
    // These 50 frames and the 8 counted below put the nest's end 58 frames after the run begins.
    // Its one snowzombie must be there by then, and its end must not count as a kill, for which
    // the counter would leave -1.
    pen.run(50);
    EXPECT_EQ(nest.position(), (Vec2{500, 500}));
    EXPECT_EQ(pen.frames_to_end(nest, 100), 8);
    EXPECT_EQ(pen.count(kind::snowzombie), 1);
    EXPECT_EQ(pen.global.zombieskilled, -1);

    pen.create(kind::sdbexplosion);
    EXPECT_EQ(pen.frames_to_end(pen.zombie(kind::spawnerzombieraider), 5), 1);
}

TEST(ZombieSpawner, StopsAtFourHundredZombiesOnASlowMachine) {
    for (const int fps : {30, 31}) {
        Pen pen;
        pen.set_fps(fps);
        // The 399 and the nest itself make 400. At 30 fps that crowd stops the nest, while at 31
        // fps the same crowd does not. The 60 frames run below just reach the first tick of this
        // kind of nest.
        for (int each = 0; each < 399; ++each) pen.create(kind::attackinfectedcivilian);
        pen.create(kind::spawnerzombiecop);
        pen.run(60);
        EXPECT_EQ(pen.count(kind::zombiecop), fps == 30 ? 0 : 1);
    }
}

TEST(Grave, LetsOneZombieOutUnlessPeopleOrWaterPreventIt) {
    const struct {
        Kind grave;
        Kind neighbour;
        double away;
        int day;
        // Rows in pairs show where a limit lies. A cop 250 away holds back a plain grave on day 1
        // but not on day 2; a horde grave is held at 90 even on day 9, yet opens at 120 on day 1.
        Kind risen;
    } graves[] = {
        {kind::deadrise, kind::cop, 250, 1, no_kind},
        {kind::deadrise, kind::cop, 250, 2, kind::zombie},
        {kind::deadrise, kind::water, 0, 1, no_kind},
        {kind::deadrisehorde, kind::cop, 90, 9, no_kind},
        {kind::deadrisehorde, kind::cop, 120, 1, kind::zombie},
        {kind::deadrisedog, kind::cop, 50, 1, kind::zombiehellhound},
        {kind::deadrisegiant, kind::water, 0, 1, kind::zombietank},
        {kind::deadrisenightfeeder, kind::water, 0, 1, no_kind},
    };
    for (const auto& each : graves) {
        SCOPED_TRACE(testing::Message() << name_of(each.grave) << " by " << name_of(each.neighbour));
        Pen pen;
        pen.global.dayscount = each.day;
        pen.global.pause = true;
        // The neighbour goes first, so that it is already there when the grave appears.
        pen.create(each.neighbour, {500 + each.away, 500});
        pen.create(each.grave);
        pen.run(400);
        ASSERT_EQ(pen.count(kind::zombie), each.risen == no_kind ? 0 : 1);
        // A grave that lets nobody out is gone by now, and one that did stays behind. Both checks
        // are ASSERTs because the lines below dereference the grave, which must therefore exist.
        ASSERT_EQ(pen.count(each.grave), pen.count(kind::zombie));
        if (each.risen == no_kind) continue;
        EXPECT_EQ(pen.count(each.risen), 1);
        EXPECT_EQ(static_cast<int>(pen.first(each.grave)->image_index()), 14);
        // With the 400 frames already run, an opened grave lasts 1800 frames.
        EXPECT_EQ(pen.frames_to_end(*pen.first(each.grave), 2000), 1400);
    }
}

TEST(ZombieTrap, ReleasesOneCrowdLongAfterTheFirstStep) {
    Pen pen;
    pen.global.pause = true;
    pen.create(kind::zombietrapeasy);
    // The result is -1 when nothing arrives within the limit, so an untouched trap stays shut for
    // 4000 frames.
    EXPECT_EQ(pen.frames_to_next(kind::zombie, 4000), -1);
    pen.create(kind::civilian);
    EXPECT_GE(pen.frames_to_next(kind::zombie, 3601), 600);
    // Counted in the very frame of the first arrival, so the 10 to 34 zombies come together and
    // not one by one.
    EXPECT_NEAR(pen.count(kind::zombie), 22, 12);
    EXPECT_EQ(pen.frames_to_next(kind::zombie, 4000), -1);
}

TEST(CivilianClearer, RemovesCiviliansForHalfASecond) {
    Pen pen;
    const Instance& clearer = pen.create(kind::nocivspawner);
    pen.create(kind::civilianstandstill);
    pen.create(kind::cop);
    EXPECT_EQ(pen.frames_to_end(clearer, 50), 30);
    EXPECT_EQ(pen.count(kind::civilian), 0);
    EXPECT_EQ(pen.count(kind::cop), 1);
}

TEST(AggroMarker, FollowsAHumanForTenSecondsAndAloneLastsTwentyFrames) {
    Scene scene;
    // This has to run before the cop exists, or the marker would have somebody to follow.
    EXPECT_EQ(scene.frames_to_end(scene.create(kind::attackhumansshadow), 100), 20);
    // Three units off the marker's place, so that equal positions later prove that the marker
    // moved.
    const Instance& human = scene.create(kind::cop, {503, 500});
    const Instance& marker = scene.create(kind::attackhumansshadow);
    scene.run(20);
    EXPECT_EQ(marker.position(), human.position());
    EXPECT_EQ(20 + scene.frames_to_end(marker, 700), 600);
}

}  // namespace
}  // namespace qx
