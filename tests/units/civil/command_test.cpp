/*
 * Checks how units answer the pointer, the panels and the AI switch, and how crews treat their
 * cars. Most tests select a unit, either by a tap or by setting its flag, give an order with
 * another tap, and then run frames to see where the unit ends up. An order shows as a movehere
 * object, so a count of 0 means that a tap was not taken as one.
 */
#include <gmock/gmock.h>

#include "model/sprites.h"
#include "model/vehicle_record.h"
#include "units/civil/stage.h"

namespace qx {
namespace {

// The five frames let the selection take effect before the next tap, which would otherwise not
// count as an order.
void select(Stage& stage, const Instance& unit) {
    stage.tap_room(unit.position());
    stage.run(5);
}

TEST(Command, APressSelectsOneUnitAndDropsEveryOther) {
    Stage stage;
    const auto& cop = stage.human(kind::cop);
    auto& raider = stage.human(kind::raiderbasic, {600, 500});
    auto& car = stage.create(kind::copcar, {700, 500});
    // Set by hand, so that there is something for the tap on the cop to drop.
    raider.selected = car.selected = 1;
    stage.global.spawn = 12;
    select(stage, cop);
    EXPECT_TRUE(cop.selected);
    EXPECT_FALSE(raider.selected || car.selected);
    EXPECT_EQ(stage.global.spawn, 0);
    EXPECT_EQ(stage.count(kind::movehere), 0) << "the selecting tap is no order";
    EXPECT_TRUE(stage.draws(spr_selection));
}

// `through_hud` tells whether a tap selects while Placeobject is false, `selectable` whether it
// does once that is true. The tap to remove comes last, since it may take the unit away.
TEST(Command, WhoAnswersThePointer) {
    struct Case {
        Kind who;
        bool selectable;
        bool through_hud;
        bool removable;
    };
    for (const Case& each : {Case{kind::cop, true, false, true},
                             {kind::civilianmilitia2, true, true, true},
                             {kind::civilianstandstill, false, false, true},
                             {kind::copthriveCANTSAVE, false, false, false}}) {
        SCOPED_TRACE(name_of(each.who));
        Stage stage;
        const auto& unit = stage.human(each.who);
        stage.global.Placeobject = false;
        select(stage, unit);
        EXPECT_EQ(unit.selected != 0, each.through_hud);
        stage.global.Placeobject = true;
        select(stage, unit);
        EXPECT_EQ(unit.selected != 0, each.selectable);
        stage.global.remove = true;
        stage.tap_room({500, 500});
        EXPECT_EQ(stage.count(each.who), each.removable ? 0 : 1);
    }
}

TEST(Command, AnOrderedWalkHaltsInPauseAndEndsOnTheTap) {
    Stage stage;
    const auto& cop = stage.human(kind::cop);
    select(stage, cop);
    stage.tap_room({560, 530});
    EXPECT_EQ(stage.count(kind::movehere), 1);
    stage.run(50);

    stage.global.pause = true;
    // Taken after 50 frames, when he is still on his way, so that standing still is due to the
    // pause and not to his arrival.
    const Vec2 halted = cop.position();
    stage.run(100);
    EXPECT_EQ(cop.position(), halted);

    stage.global.pause = false;
    stage.run(200);
    EXPECT_LT(distance(cop.position(), {560, 530}), 0.01);
    EXPECT_TRUE(cop.stophere);
}

TEST(Command, APatrolOutlastsAPauseAndEndsWithTheNextOrder) {
    Stage stage;
    const auto& cop = stage.human(kind::cop);
    select(stage, cop);
    stage.global.patrolmode = true;
    stage.tap_room({560, 500});
    // The mode is needed only for the tap that gives the order; the patrol goes on without it.
    stage.global.patrolmode = false;
    EXPECT_GT(stage.run_until([&] { return cop.position().x > 559; }, 200), 0);

    stage.global.pause = true;
    stage.run(300);
    EXPECT_GT(cop.position().x, 559);
    stage.global.pause = false;
    // Coming back to x = 500 after the pause proves that he is still patrolling and did not just
    // finish a walk.
    EXPECT_GT(stage.run_until([&] { return cop.position().x < 501; }, 200), 0);

    stage.tap_room({500, 520});
    stage.run(300);
    EXPECT_FALSE(cop.patrolling || cop.on_path());
}

// The first has 10 to go and the second 80. The first one's arrival halts both, so the second ends
// short of 595, and then the two move until they no longer touch.
TEST(Command, AGroupStopsAtItsFirstArrivalAndDriftsApart) {
    Stage stage;
    auto& first = stage.human(kind::cop, {590, 500});
    auto& second = stage.human(kind::cop, {520, 500});
    first.selected = second.selected = 1;
    // Setting the units' flags skips the selecting tap, so the global flag has to be set along
    // with them.
    stage.global.selected = true;
    stage.tap_room({600, 500});
    stage.run(400);
    EXPECT_TRUE(second.stophere);
    EXPECT_LT(second.position().x, 595);
    EXPECT_FALSE(first.touches(second));
}

// Both officers get the switch, but only the selected one goes over to AI. From then on a tap
// gives him no order, though he is still selected.
TEST(Command, OnlyTheSelectedTakeTheAiSwitchAndThenIgnoreTaps) {
    Stage stage;
    auto& chosen = stage.human(kind::cop);
    auto& other = stage.human(kind::cop, {700, 500});
    chosen.AIcontrol = other.AIcontrol = true;
    chosen.selected = 1;
    stage.run(60);
    EXPECT_TRUE(chosen.AIactivate);
    EXPECT_FALSE(other.AIactivate);
    stage.tap_room({900, 900});
    EXPECT_EQ(stage.count(kind::movehere), 0);
}

TEST(Command, TheHealthPanelChangesEverySelectedOfficer) {
    Stage stage;
    auto& pistol = stage.human(kind::cop);
    auto& shotgun = stage.human(kind::copshotgun, {600, 500});
    const auto& other = stage.human(kind::cop, {700, 500});
    pistol.selected = shotgun.selected = 1;
    stage.global.showgui = hud_page::unit_settings;
    stage.global.tutorial = 3;

    // This spot adds 50 to every selected officer, 200 to 250, and moves the tutorial on from 3 to
    // 4. It must not count as an order to walk.
    stage.tap({stage.global.x1, stage.global.y2 - 10});
    EXPECT_EQ(pistol.human_hp, 250);
    EXPECT_EQ(shotgun.human_hp, 250);
    EXPECT_EQ(other.human_hp, 200);
    EXPECT_EQ(stage.global.tutorial, 4);
    EXPECT_EQ(stage.count(kind::movehere), 0);

    pistol.human_hp = 98.5;
    // This spot takes 50 away: 98.5 becomes 48.50 and 250 becomes 200. Whole numbers are shown
    // without decimals.
    stage.tap({stage.global.x1, stage.global.y2 + 45});
    EXPECT_THAT(stage.texts(), testing::UnorderedElementsAre("Health = 48.50", "Health = 200"));
}

// The typed name goes to the selected officer while `keyboard` is on. At a zoom of 1.1 a block is
// drawn and the texts are gone, his name among them.
TEST(Command, ZoomedOutAnOfficerIsANamelessBlock) {
    Stage stage;
    stage.human(kind::cop).selected = 1;
    stage.global.keyboard = true;
    stage.game.input.type("Ada");
    stage.run(60);
    EXPECT_THAT(stage.texts(), testing::Contains("Ada"));

    stage.global.zoom_level = 1.1;
    stage.run(30);
    EXPECT_TRUE(stage.draws(spr_blueblock));
    EXPECT_THAT(stage.texts(), testing::IsEmpty());
}

// The zombie at a distance of 250 is there to tempt him away. After 200 frames he must still be
// within 21 of the car, although he started 60 from it.
TEST(Crews, PoliceRestIdleCarsAndKeepToThem) {
    Stage stage;
    auto& cop = stage.human(kind::cop);
    auto& car = stage.beside<VehicleRecord>(cop, kind::copcar, 60);
    stage.create(kind::zombie, {500, 750});
    car.Driving = cop.staybyvehicle = cop.AIactivate = true;
    stage.run(200);
    EXPECT_FALSE(car.Driving);
    EXPECT_LT(cop.distance_to(car), 21);
}

// Frame 271 is exact. The car stands to his right, so facing it means direction 0, and he waits
// there without moving.
TEST(Crews, AMilitiaGrowsReadyToBoardAndFacesTheCar) {
    Stage stage;
    auto& militia = stage.militia(0);
    stage.beside(militia, kind::civcar, 40);
    stage.create(kind::zombie, {500, 750});
    EXPECT_EQ(stage.run_until([&] { return militia.returntovehicle; }, 400), 271);
    stage.run(30);
    EXPECT_EQ(militia.direction(), 0);
    EXPECT_EQ(militia.speed(), 0);
}

}  // namespace
}  // namespace qx
