/*
 * Checks the people met on missions: collectors who fetch caches, survivors who wait for rescue,
 * and mercenaries. The tests place a few figures at chosen distances, let frames pass and see who
 * moved, changed kind or vanished. A rescue replaces the waiting instance with one of another
 * kind, so results are read from counts rather than from the old object. Posted zombies neither
 * move nor die, which keeps the distances fixed.
 */
#include "thrive/field.h"

namespace qx {
namespace {

using Collector = Field;

TEST_F(Collector, FetchesCacheAfterCacheOnlyUnderHisAi) {
    auto& collector = create<HumanRecord>(kind::collector);
    // Kept as a ref because the cache vanishes when it is collected, and `alive` can still be
    // asked afterwards.
    const Ref nearer = create(kind::woodmatevenmoresuper, {600, 500}).ref();
    create(kind::woodmatevenmoresuper, {1300, 500});
    run(600);
    EXPECT_EQ(global.credits, 0);

    collector.AIactivate = true;
    // The first pay must come from the cache 100 away, not from the one at 800.
    ASSERT_NE(run_until([this] { return global.credits > 0; }, 600), -1);
    EXPECT_FALSE(alive(nearer));
    EXPECT_NE(run_until([this] { return count(kind::woodmatevenmoresuper) == 0; }, 3000), -1);
}

TEST_F(Collector, StaysPutWhileHeSeesAZombieNearby) {
    auto& collector = create<HumanRecord>(kind::collector);
    collector.AIactivate = true;
    create(kind::woodmatevenmoresuper, {500, 800});
    // 170 away is near enough to hold him back. At 400, further down, he sets out.
    post_zombie({670, 500});
    run(200);
    EXPECT_FALSE(collector.on_path());
    first(kind::zombie)->move_to({900, 500});
    run(60);
    EXPECT_TRUE(collector.on_path());
}

TEST_F(Collector, OutlivesHisInfectionButRisesWhenHeFalls) {
    auto& collector = create<HumanRecord>(kind::collector);
    post_zombie({500, 500});
    run(5);
    // One touch is enough to infect him. With the zombie gone, only the infection could still kill
    // him during the long run.
    first(kind::zombie)->destroy();
    run(10'100);
    ASSERT_EQ(count(kind::collector), 1);
    EXPECT_TRUE(collector.infected);
    collector.human_hp = 0;
    run(30);
    EXPECT_EQ(count(kind::zombiecollector), 1);
}

using Survivors = Field;

TEST_F(Survivors, OneInSixIsThereAndAZombieEndsIt) {
    for (int placed = 0; placed < 3000; ++placed) create(kind::savemecop);
    // A sixth of 3000 is 500, and chance spreads the number by about 20, so 90 is a wide margin.
    EXPECT_NEAR(count(kind::savemecop), 500, 90);
    // All the survivors stand on this one spot, so a single zombie reaches them together. The cops
    // are counted too, since a death must not turn into a rescue.
    post_zombie({500, 500});
    run();
    EXPECT_EQ(count(kind::savemecop) + count(kind::cop), 0);
}

TEST_F(Survivors, JoinOnceWhenFrankOrACollectorTouchesThem) {
    const std::pair<Kind, Kind> rescues[] = {{kind::savememedic, kind::medic},
                                             {kind::savememilitia, kind::civilianmilitia},
                                             {kind::savemecop, kind::cop},
                                             {kind::mercthrivesave, kind::militaryrifle}};
    // The pair at the end touches the survivor in the same frame, and still only one recruit may
    // come of it.
    const std::vector<Kind> parties[] = {{kind::frank}, {kind::collector}, {kind::frank, kind::collector}};
    for (const auto& [waiting, recruit] : rescues) {
        for (const auto& party : parties) {
            enter_bare(rm_camp16);
            create_kept(waiting);
            // 20 away is close but no touch, so nothing may happen in 60 frames.
            for (const Kind rescuer : party) create(rescuer, {520, 500});
            run(60);
            EXPECT_EQ(count(recruit), 0);
            for (const Kind rescuer : party) first(rescuer)->move_to({500, 500});
            run(30);
            EXPECT_EQ(count(recruit), 1) << name_of(waiting);
            EXPECT_EQ(count(waiting), 0);
        }
    }
}

using Mercenaries = Field;

TEST_F(Mercenaries, TheDeadAndTheAlliedAreNotRescued) {
    // With no health left he rises as a zombie instead of joining, although Frank stands on the
    // same spot.
    create<HumanRecord>(kind::mercthrivesave).human_hp = 0;
    create(kind::mercthriveCANTSAVE);
    create(kind::frank);
    run(5);
    EXPECT_EQ(count(kind::zombiemilitary), 1);
    EXPECT_EQ(count(kind::militaryrifle) + count(kind::military), 0);
    EXPECT_EQ(count(kind::mercthriveCANTSAVE), 1);
}

TEST_F(Mercenaries, RoduzasFireThroughWallsAndFreePlaysDoesNot) {
    const struct {
        Kind mercenary, bullet;
        int weapon;
        bool through_walls;
    } cases[] = {{kind::mercthrivesave, kind::riflemilitarybig, 0, true},
                 {kind::mercthriveCANTSAVE, kind::riflemilitarytower, 0, true},
                 {kind::mercsave, kind::riflemilitarynopoints, 0, false},
                 {kind::mercsave, kind::snipermilitarynopoints, 1, false}};
    for (const auto& each : cases) {
        enter_bare(rm_camp16);
        create<HumanRecord>(each.mercenary).weaponchoice = each.weapon;
        post_zombie({750, 500});
        Instance& wall = create(kind::woodvertical, {650, 500});
        // True if such a bullet exists within 600 frames.
        const auto fires = [&] { return run_until([&] { return count(each.bullet) > 0; }, 600) != -1; };
        EXPECT_EQ(fires(), each.through_walls) << name_of(each.bullet);
        wall.destroy();
        // With the wall gone everybody must fire, which shows that it was the wall, and not the
        // distance or the weapon, that held the others back.
        EXPECT_TRUE(fires());
    }
}

TEST_F(Mercenaries, AWaitingOneTakesNoOrdersUntilAHeroHiresHim) {
    global.thrive = false;
    const Instance& waiting = create(kind::mercsave);
    Instance& hero = create(kind::frank, {570, 500});
    tap_room({500, 500});
    run(10);
    // He can be selected, and this has to hold, or his staying put after the next tap would prove
    // nothing.
    ASSERT_TRUE(waiting.selected);
    tap_room({500, 700});
    run(60);
    EXPECT_EQ(waiting.position(), (Vec2{500, 500}));

    // From 70 away the hero did not hire him, but from 45 he does.
    hero.move_to({545, 500});
    run(30);
    EXPECT_EQ(count(kind::mercsave), 0);
    EXPECT_EQ(count(kind::merc), 1);
}

}  // namespace
}  // namespace qx
