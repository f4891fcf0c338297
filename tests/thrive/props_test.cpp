/*
 * Checks how a zombie spawner, parked vehicles and a concrete barricade react to shots, taps,
 * clicks and the loss of their health. The suites are all aliases of Field and share its helpers.
 * Tests with a table of cases enter the room anew for each row, so that one case leaves nothing
 * behind for the next.
 */
#include "model/obstacle_record.h"
#include "model/sprites.h"
#include "model/vehicle_record.h"
#include "thrive/field.h"

namespace qx {
namespace {

using Hive = Field;

TEST_F(Hive, TakesShotsByItsOwnTable) {
    global.penetrate = true;
    const struct {
        Kind shot;
        Range loss;
        int splats;
        bool stays = false;
    } cases[] = {{kind::pistolcop, {5, 30}, 1},     {kind::submachine, {1, 5}, 1},
                 {kind::snipermilitary, {100}, 5},  {kind::snipermilitarynopoints, {10, 30}, 1},
                 {kind::zoeyfatshot, {300}, 1},     {kind::flame, {1}, 1, true},
                 {kind::sniperzoey, {100}, 0, true}};
    for (const auto& [shot, loss, splats, stays] : cases) {
        SCOPED_TRACE(name_of(shot));
        enter_bare(rm_camplab, {kind::spawnerzombiethrive, shot});
        if (shot == kind::flame) create(kind::hazmatflamethrower, {1000, 1000}).stop(0);
        run();
        // Loss is counted from a full health of 1000, after a single frame. For pistolcop the
        // range {5, 30} accepts a remaining health of 970 to 995.
        const double lost = 1000 - first<ZombieRecord>(kind::spawnerzombiethrive)->zombie_health;
        EXPECT_GE(lost, loss.low);
        EXPECT_LE(lost, loss.high);
        EXPECT_EQ(count(kind::hiveblood), splats);
        EXPECT_EQ(count(shot), stays ? 1 : 0);
    }
}

TEST_F(Hive, BreedsOnceMoreAsItDies) {
    create<ZombieRecord>(kind::spawnerzombiethrive).zombie_health = 0;
    run(60);
    EXPECT_EQ(count(kind::spawnerzombiethrive), 0);
    EXPECT_EQ(count(kind::zombie), 1);
}

using AbandonedVehicles = Field;

// The number in each row is the crew expected out of the wreck: nobody, 8 or 3.
TEST_F(AbandonedVehicles, IgnoreThePointerAndLetTheirCrewOutOfTheWreck) {
    const std::tuple<Kind, Kind, int> props[] = {{kind::copcarthrive, kind::cop, 0},
                                                 {kind::militarytruckthrive, kind::military, 8},
                                                 {kind::militarytruckthrivedrive, kind::militarythrive, 3}};
    // With this on, a tap takes away what answers to it, so a prop still there after the tap has
    // ignored it.
    global.remove = true;
    for (const auto& [prop, crew, aboard] : props) {
        enter_bare(rm_camptown, {prop});
        tap_room({1000, 1000});
        right_click_room({1000, 1000});
        run(100);
        ASSERT_EQ(count(prop), 1);
        EXPECT_FALSE(first(prop)->selected);
        // Nobody may be out before the health drops, or the count after it would not be the crew
        // of the wreck.
        EXPECT_EQ(count(crew), 0);
        first<VehicleRecord>(prop)->VehicleHP = 0;
        run(100);
        EXPECT_EQ(count(crew), aboard);
    }
}

TEST_F(AbandonedVehicles, ThePoliceCarTakesNobodyAndNeverBurns) {
    auto& car = create<VehicleRecord>(kind::copcarthrive);
    car.AIcontrol = true;
    create(kind::cop);
    run(40);
    EXPECT_EQ(count(kind::cop), 1);
    EXPECT_EQ(car.sprite(), SpriteId{spr_copcardoor});
    car.VehicleHP = 0;
    run();
    // run_until gives -1 when its condition never comes true, so this expects the bare sprite to
    // last through all 4000 frames.
    EXPECT_EQ(run_until([&] { return car.sprite() != SpriteId{spr_copcarbare}; }, 4000), -1);
}

TEST_F(AbandonedVehicles, AHumveeThatItsMapSetsOffDrivesToWhereTheZombieWas) {
    Instance& humvee = create(kind::militarytruckthrivedrive);
    post_zombie({900, 500});
    ASSERT_TRUE(humvee.set_field("charges", 1));
    ASSERT_NE(run_until([&] { return humvee.on_path(); }, 10'001), -1);
    // The zombie leaves once the path is set, so arriving near (900, 500) shows that the goal was
    // fixed at the start.
    first(kind::zombie)->move_to({100, 100});
    // From x = 500 to x = 900 is 400, which at 0.8 a frame takes 500 frames, give or take 50.
    EXPECT_NEAR(run_until([&] { return !humvee.on_path(); }, 1000), 400 / 0.8, 50);
    EXPECT_LT(distance(humvee.position(), {900, 500}), 22);
}

using FixedBarricade = Field;

TEST_F(FixedBarricade, IsSoldOffIfItsMapAllowsButNeverPickedUp) {
    global.theangle = 90;
    auto& barricade = create<ObstacleRecord>(kind::concretebarricadethrive);
    right_click_room({500, 500});
    run(20);
    EXPECT_EQ(barricade.image_angle(), 0);
    EXPECT_FALSE(barricade.selected);
    EXPECT_EQ(global.showgui, hud_page::closed);

    global.remove = true;
    // The refusal has to come first, because the sale removes the barricade. Credits stay at 0 in
    // the first round and reach 50 in the second.
    for (const bool allowed : {false, true}) {
        barricade.set_field("allowed", allowed);
        tap_room({500, 500});
        EXPECT_EQ(count(kind::concretebarricadethrive), allowed ? 0 : 1);
        EXPECT_EQ(global.credits, allowed ? 50 : 0);
    }
}

}  // namespace
}  // namespace qx
