/*
 * Follows the rescue helicopter from the mark that calls it through landing, loading and departure
 * to its loss. Creating a helistop brings the helicopter, and land() then waits until the mark is
 * gone and it has touched down, which the other steps need. Civilians and guards are judged by
 * counts and by the global tally of the saved.
 */
#include "model/helicopter_record.h"
#include "model/human_record.h"
#include "support/yard.h"

namespace qx {
namespace {

class Evacuation : public testing::Test, public Yard {
protected:
    HelicopterRecord& land() {
        create(kind::helistop, spot);
        // The helicopter exists as soon as its mark does, so it can be looked up before any frame
        // has run.
        auto& helicopter = *first<HelicopterRecord>(kind::helicopter);
        run_until([&] { return count(kind::helistop) == 0; }, 400);
        EXPECT_EQ(run_until([&] { return !helicopter.flying; }, 400), 270);
        return helicopter;
    }
};

TEST_F(Evacuation, TakesAHundredCiviliansAndItsGuardsAway) {
    auto& helicopter = land();
    EXPECT_EQ(count(kind::heliguard), 2);
    // One more than it can carry, so that exactly one civilian is left behind.
    for (int civilian = 0; civilian < 101; ++civilian) dummy(kind::civilian, helicopter.position());
    run(2);
    // Standing at the helicopter is not enough: nobody is counted until the right click below
    // opens it for boarding.
    EXPECT_EQ(global.savedcivilian, 0);

    right_click_room(helicopter.position());
    EXPECT_EQ(run_until([&] { return helicopter.engage; }, 40), 29);
    EXPECT_EQ(run_until([&] { return !helicopter.engage; }, 900), 840);
    EXPECT_EQ(global.savedcivilian, 100);
    EXPECT_EQ(count(kind::civilian), 1);
    EXPECT_EQ(run_until([&] { return helicopter.speed() > 0; }, 200), 100);
    run(1400);
    EXPECT_EQ(count(kind::helicopter) + count(kind::heliguard), 0);
}

TEST_F(Evacuation, OfTwinMarksOneStaysAndTheSpareHelicopterLeaves) {
    create(kind::helistop, spot);
    create(kind::helistop, spot + Vec2{5, 0});
    run(30);
    EXPECT_EQ(count(kind::helistop), 1);
    // Time enough for both helicopters to arrive and for the one without a mark to leave. The one
    // that stays must be on the ground.
    run(1700);
    ASSERT_EQ(count(kind::helicopter), 1);
    EXPECT_FALSE(first<HelicopterRecord>(kind::helicopter)->flying);
}

TEST_F(Evacuation, ZombiesWearItDownAndItsGuardsGoWithIt) {
    // Copies the position, because the helicopter is replaced by its wreck later in this test.
    const Vec2 pad = land().position();
    global.pause = true;  // holds the guards' fire, but not the zombies' claws
    for (int zombie = 0; zombie < 20; ++zombie) target(pad - Vec2{0, 10});
    EXPECT_EQ(run_until([&] { return count(kind::helicopterbroken) > 0; }, 600), 500);
    run();
    EXPECT_EQ(count(kind::helicopterbroken), 1);
    EXPECT_EQ(count(kind::heliguard), 0);
}

TEST_F(Evacuation, GuardsStayCloseFireWithoutPauseAndNeverRise) {
    land();
    run(2000);
    ASSERT_EQ(count(kind::heliguard), 2);

    // The two original guards make way for a single one, so that the shots and the wounds that
    // follow belong to him.
    game.world.destroy_all(kind::heliguard);
    auto& guard = create<HumanRecord>(kind::heliguard, first(kind::helicopter)->position());
    Instance& zombie = target(guard.position() + Vec2{120, 0});
    shots(kind::riflemilitary, 100);
    // Asks for a shot in each of 20 spells of 60 frames, which a single long count would not show.
    for (int spell = 0; spell < 20; ++spell) EXPECT_GT(shots(kind::riflemilitary, 60), 0);

    zombie.move_to(guard.position());
    run();
    // One frame of contact costs a single point and does not infect him. The zombie is removed
    // before he dies, so a count of zero means that he did not rise as one.
    EXPECT_EQ(guard.human_hp, 299);
    EXPECT_FALSE(guard.infected);
    zombie.destroy();
    guard.human_hp = 0;
    run(60);
    EXPECT_EQ(count(kind::heliguard) + count(kind::zombie), 0);
}

}  // namespace
}  // namespace qx
