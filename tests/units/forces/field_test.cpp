/*
 * Runs forces in the full game, where targeting, projectiles, infection and vehicles work on each
 * other, and checks the outcome and not single contacts. Every case starts from a new Field, gives
 * orders through taps and clicks or by setting global switches, then runs up to a frame limit.
 * Instances that may die are followed through a Ref or through removes.
 */
#include "model/operations.h"
#include "model/vehicle_record.h"
#include "units/forces/drill.h"

// Humans on a real map, where everything else acts too.
namespace qx {
namespace {

class Field : public UnitScene {
public:
    Field() {
        enter(rm_arena, {500, 500});
        global.repopulate = false;
        run(2);
    }

    // A result of -1 means that the instance outlasted the limit, so false is the answer for a
    // survivor.
    bool removes(const Instance& instance, int limit) { return frames_to_end(instance, limit) >= 0; }
    // The old value is read after the request, which relies on the switch taking effect in a later
    // frame. Running on until it differs makes sure the caller starts in the new state.
    void toggle_pause() {
        pausetoggle(game, 1);
        run_until([this, before = global.pause] { return global.pause != before; }, 10);
    }
};

TEST(InTheField, ThePauseHaltsEveryKindsWalkOrPatrolUntilItEnds) {
    for (const Kind each : {kind::cop, kind::civilianmilitia, kind::medic, kind::firefighter, kind::swatelite,
                            kind::hazmat, kind::military, kind::militaryheavyrpg, kind::merc, kind::raiderbasic,
                            kind::jackhero, kind::frank, kind::zoey, kind::marco, kind::jailer, kind::collector}) {
        for (const bool patrol : {false, true}) {
            SCOPED_TRACE(testing::Message() << name_of(each) << (patrol ? " on patrol" : ""));
            Field field;
            auto& unit = field.create(each);
            // The first tap falls on the unit itself and the second on the ground. patrolmode is
            // set between them, so that it applies to the order and not to the selection.
            field.tap_room(unit.position());
            field.run(7);
            field.global.patrolmode = patrol;
            field.tap_room({620, 500});
            field.run(10);

            field.toggle_pause();
            const Vec2 held = unit.position();
            field.run(100);
            EXPECT_LT(distance(held, unit.position()), 0.01);
            field.toggle_pause();
            field.run(100);
            // 40 in 100 frames is 0.4 a frame. With the 10 frames before the pause the unit covers
            // about 44 of the 120 to its goal, so it neither arrives nor turns back on patrol
            // while being measured.
            EXPECT_NEAR(distance(held, unit.position()), 40, 3);
        }
    }
}

TEST(InTheField, AFlameReachesWhateverItIsAimedAt) {
    // Both gaps lie just within a reach of 75: the first is 74.9 straight, the second 52.9 each
    // way, which is about 74.8 along the diagonal.
    for (const Vec2 gap : {Vec2{74.9, 0}, Vec2{52.9, 52.9}}) {
        Field field;
        field.global.zombiespeed = 0;
        const auto& hazmat = field.human(kind::hazmat);
        auto& zombie = field.create<ZombieRecord>(kind::zombie);
        // Half the summed sizes is the distance between centres at which the two boxes just touch.
        // Adding the gap to it sets the space between their edges. When gap.y is 0 the zombie
        // stays level with the hazmat.
        const Vec2 touching = (hazmat.bounds().size() + zombie.bounds().size()) / 2;
        zombie.move_by({touching.x + gap.x, gap.y > 0 ? touching.y + gap.y : 0});
        field.run(10);
        EXPECT_LT(zombie.zombie_health, 100) << gap.x;
    }
}

TEST(InTheField, AMedicSavesTheBitten) {
    for (const Kind each : {kind::civilianstandstill, kind::civilianmilitia3, kind::cop}) {
        Field field;
        const auto& bitten = field.human(each);
        field.create(kind::zombie);
        field.run(5);
        field.game.world.destroy_all(kind::zombie);
        // Without a real infection the survival checked below would prove nothing, so the test
        // stops here.
        ASSERT_TRUE(bitten.infected);
        field.human(kind::medic, {510, 500});
        EXPECT_FALSE(field.removes(bitten, 10001)) << name_of(each);
    }
}

TEST(InTheField, UnderScreeningAnInfectedCivilianIsBurntAndStaysDown) {
    Field field;
    field.global.screening = true;
    const auto& hazmat = field.human(kind::hazmat);
    const auto& bystander = field.human(kind::cop, {520, 500});
    auto& sick = field.human(kind::civilianstandstill, {540, 500});
    // Infected by hand, so no zombie is ever placed and a count of 0 at the end shows that the
    // burnt civilian did not rise.
    sick.infected = true;
    EXPECT_TRUE(field.removes(sick, 600));
    field.run(60);
    EXPECT_EQ(field.count(kind::zombie), 0);
    EXPECT_EQ(bystander.human_hp, 200) << "the flame passes over the healthy";
    EXPECT_FALSE(hazmat.infected);
}

TEST(InTheField, PoliceAndMilitiaShootARaiderDownOnlyWithoutPeace) {
    for (const Kind each : {kind::cop, kind::copshotgun, kind::civilianmilitia}) {
        SCOPED_TRACE(name_of(each));
        Field field;
        const auto& raider = field.human(kind::raiderbasic, {540, 500});
        auto& unit = field.human(each);
        unit.human_hp = 150;
        field.run(200);
        // The raider's 250 and the unit's 150 add up to 400, so neither has been hurt in 200
        // frames of peace.
        EXPECT_EQ(raider.human_hp + unit.human_hp, 400);

        field.global.peacemode = false;
        const Ref ref = raider.ref();
        // The health is topped up each time the condition is checked, so the raider cannot win the
        // fight first. His death is read through the Ref, not through the reference to him.
        const auto outlives_him = [&] {
            unit.human_hp = 150;
            return !field.alive(ref);
        };
        EXPECT_GT(field.run_until(outlives_him, 6000), 0);
        EXPECT_EQ(field.count(kind::zombie), 0);
    }
}

TEST(InTheField, CiviliansWalkIntoALandedChinookOnceBoardingIsOn) {
    Field field;
    auto& chinook = field.create<VehicleRecord>(kind::chinook);
    field.run(100);
    field.right_click_room(chinook.position());
    field.run(400);
    // Taken as a baseline, so the check holds whatever number the chinook reports before the
    // civilian boards.
    const int aboard = chinook.occupied;
    const auto& civilian = field.human(kind::civilian, {750, 500});
    EXPECT_FALSE(field.removes(civilian, 200));
    field.global.loadcivilians = true;
    EXPECT_TRUE(field.removes(civilian, 1200));
    EXPECT_EQ(chinook.occupied, aboard + 1);
}

}  // namespace
}  // namespace qx
