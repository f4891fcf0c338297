/*
 * Runs the ground vehicles through driving, unloading, boarding, breaking down, selection and AI
 * control. EachVehicle repeats the common rules for each row of the fleet table, and the single
 * tests after it cover what only some kinds do. Units board by standing on a vehicle, so tests
 * place or hold them there and then read occupied and the counts of units outside. Many checks
 * depend on timing: a right click starts a door sequence that needs frames before anybody is out.
 */
#include "model/human_record.h"
#include "model/sprites.h"
#include "runtime/paths/path_grid.h"
#include "runtime/rooms/room_plan.h"
#include "support/yard.h"
#include "vehicles/ground_vehicle.h"

namespace qx {
namespace {

struct Fleet {
    Kind kind;
    // The kind to count once the crew is out. For the swatvan it is humanP, which takes in units
    // of several kinds, so a test that needs one more of its crew has to create a swatelite.
    Kind crew;
    int aboard;
    // Distance covered in one frame at the default frame rate.
    double pace;
    int frames_to_empty;  ///< at most, from the double tap
};

constexpr Fleet fleet[] = {
    {kind::copcar, kind::cop, 2, 1, 26},
    {kind::militarytruck, kind::military, 8, 1, 71},
    {kind::swatvan, kind::humanP, 8, 1, 66},
    {kind::ambulance, kind::medic, 2, 1, 41},
    {kind::tank, kind::military, 4, 0.3, 51},
    {kind::APC, kind::military, 1, 0.7, 10},
    {kind::raidervan, kind::raiderbasic, 6, 0.7, 35},
};

class EachVehicle : public testing::TestWithParam<Fleet>, public Yard {
protected:
    // Must stay above vehicle: members are initialised in the order of their declaration, and
    // vehicle reads row.kind.
    const Fleet& row = GetParam();
    GroundVehicle& vehicle = park(row.kind).as<GroundVehicle>();
};

// The kind's name becomes the name of the test, so it must be unique in the table and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Fleet, EachVehicle, testing::ValuesIn(fleet),
                         [](const auto& test) { return std::string(name_of(test.param.kind)); });

TEST_P(EachVehicle, DrivesRoundAnObstacleToTheTap) {
    // Reaches 40 above and below the line on which the target lies, so the direct way is blocked.
    const Box obstacle{560, 460, 580, 540};
    global.gridvehicle->set_obstacles({&obstacle, 1});
    send(vehicle, {660, 500});
    ASSERT_TRUE(vehicle.Driving);

    run(5);
    EXPECT_NEAR(distance(vehicle.previous_position(), vehicle.position()), row.pace, 0.01);
    global.pause = true;
    // Gives the vehicle five frames to come to rest before its position is taken as the mark for
    // the pause.
    run(5);
    const Vec2 paused_at = vehicle.position();
    run(20);
    EXPECT_NEAR(distance(paused_at, vehicle.position()), 0, 0.01);
    global.pause = false;

    // Stops on entering the obstacle as well as at the end of the path. In the first case the
    // vehicle is not at its target, so the next check fails.
    run_until([&] { return obstacle.contains(vehicle.position()) || !vehicle.on_path(); }, 1000);
    EXPECT_NEAR(distance(vehicle.position(), {660, 500}), 0, 0.01);
    run(5);
    EXPECT_FALSE(vehicle.Driving);
}

TEST_P(EachVehicle, DropsItsCrewAndTakesThemBackAfterAWait) {
    right_click_room(spot);
    // Bounds the time from both sides: the copcar must be empty within 26 frames but not before
    // the 17th.
    EXPECT_GT(run_until([&] { return vehicle.occupied == 0; }, row.frames_to_empty), row.frames_to_empty - 10);
    EXPECT_EQ(count(row.crew), row.aboard);

    right_click_room(spot);
    // Holds the crew on the vehicle frame by frame. They still have to wait about 278 frames
    // before it takes them in, and then all of them board.
    const auto crowd_in = [&] {
        for (Instance& unit : game.world.all(row.crew)) unit.move_to(spot);
        return vehicle.occupied > 0;
    };
    EXPECT_NEAR(run_until(crowd_in, 400), 278, 2);
    EXPECT_EQ(vehicle.occupied, row.aboard);
    EXPECT_EQ(count(row.crew), 0);

    create(row.kind == kind::swatvan ? kind::swatelite : row.crew, spot);
    run();
    EXPECT_EQ(count(row.crew), 1) << "a full vehicle takes nobody";
}

TEST_P(EachVehicle, BreaksSpillsBurnsAndStaysAWreck) {
    send(vehicle, {900, 500});
    right_click_room(vehicle.position());
    // The right click has already set the doors going when the health drops to zero, so breaking
    // down has to win over an opening that is under way.
    vehicle.VehicleHP = 0;
    run(45);
    EXPECT_EQ(vehicle.state(), VehicleState::broken) << "the pending door leaves a wreck alone";
    EXPECT_FALSE(vehicle.Driving);
    EXPECT_FALSE(vehicle.on_path());
    EXPECT_EQ(count(row.crew), row.aboard);

    // With the 45 frames above, this makes about 3600 before the wreck burns. It then burns for
    // exactly 3600, one minute at 60 frames a second.
    EXPECT_NEAR(run_until([&] { return vehicle.state() == VehicleState::burning; }, 4000), 3558, 3);
    EXPECT_EQ(run_until([&] { return vehicle.state() == VehicleState::bare; }, 4000), 3600);
    EXPECT_EQ(vehicle.occupied, 0);
}

TEST_P(EachVehicle, MarksItselfForZombiesOnlyWhileShutOnACrew) {
    target({700, 500});
    wall_at(600);
    EXPECT_GE(run_until([&] { return count(kind::attackhumansshadow) > 0; }, 200), 0);
    EXPECT_EQ(first(kind::attackhumansshadow)->position(), spot);

    game.world.destroy_all(kind::attackhumansshadow);
    vehicle.occupied = 0;
    // As long as the limit within which the first marker had to appear, so an empty vehicle gets
    // the same chance to make one.
    run(200);
    EXPECT_EQ(count(kind::attackhumansshadow), 0);
}

TEST(GroundVehicle, BadPlacementsVanishButLoadedOnesStay) {
    for (const Kind ground : {kind::water, kind::brickhorizontal}) {
        SCOPED_TRACE(name_of(ground));
        Yard yard;
        yard.create(ground, Yard::spot);
        yard.create(kind::copcar, Yard::spot);
        // Two cars share the bad ground and one must be left. The count alone would not tell
        // which, so a Ref to the loaded one is kept.
        const Ref loaded = yard.game.world.create({kind::copcar, Yard::spot, layer::Vehicles, Origin::load})->ref();
        yard.run(20);
        EXPECT_EQ(yard.count(kind::copcar), 1);
        EXPECT_TRUE(yard.alive(loaded));
    }
}

// Five units off the wall, a new car is moved ten further away. Put back on the same point 30
// frames later, it stays.
TEST(GroundVehicle, HopsOffTheEdgeOfAWallOnlyWhileNew) {
    Yard yard;
    const Vec2 beside{yard.wall_at(600).bounds().left - 5, 500};
    auto& car = yard.create(kind::copcar, beside);
    yard.run(30);
    EXPECT_EQ(car.position(), (beside - Vec2{10, 0}));
    car.move_to(beside);
    yard.run(30);
    EXPECT_EQ(car.position(), beside);
}

TEST(GroundVehicle, HeadsTheWayThatAMapParkedIt) {
    Yard yard;
    yard.game.enter(rm_plains, {.size = {3000, 3000},
                                .placements = {{.kind = "copcar", .position = {100, 100}, .angle = 90},
                                               {.kind = "frankiecar", .position = {200, 100}, .angle = 90},
                                               {.kind = "tank", .position = {300, 100}, .angle = 90},
                                               {.kind = "civcar", .position = {400, 100}, .angle = 90}}});
    for (const Instance& vehicle : yard.game.world.all(kind::vehicles)) EXPECT_EQ(vehicle.direction(), 90);
    EXPECT_EQ(yard.first(kind::frankiecar)->bounds().size(), yard.first(kind::copcar)->bounds().size());
}

TEST(GroundVehicle, APressSelectsLateAndNeverSends) {
    Yard yard;
    auto& cop = yard.create(kind::cop, {900, 900});
    auto& car = yard.park(kind::copcar);
    cop.selected = 1;
    yard.tap_room(Yard::spot);
    // The press clears the cop's selection at once, but the car's own comes some frames later, so
    // for a moment neither is selected.
    EXPECT_EQ(cop.selected + car.selected, 0);
    yard.run(5);
    EXPECT_TRUE(car.selected && yard.global.selected);
    yard.tap_room({700, 500});
    EXPECT_FALSE(car.Driving);

    car.occupied = 0;
    yard.tap_room(Yard::spot);
    yard.run(10);
    EXPECT_FALSE(car.selected) << "an empty car is not selected while there are people";
}

// All three get the same right click while driving. After 40 frames the first two have left their
// path, while the swatvan still follows it.
TEST(GroundVehicle, OnlySomeStopToOpenTheirDoors) {
    for (const auto& [kind, stops] : {std::pair{kind::copcar, true}, {kind::ambulance, true}, {kind::swatvan, false}}) {
        Yard yard;
        auto& vehicle = yard.park(kind);
        yard.send(vehicle, {900, 500});
        yard.right_click_room(vehicle.position());
        yard.run(40);
        EXPECT_EQ(vehicle.on_path(), !stops) << name_of(kind);
    }
}

TEST(GroundVehicle, UnderAIControlItRoamsAndDeploysAtZombies) {
    for (const Kind kind : {kind::copcar, kind::militarytruck, kind::swatvan}) {
        SCOPED_TRACE(name_of(kind));
        Yard yard;
        auto& vehicle = yard.park(kind).as<GroundVehicle>();
        vehicle.AIcontrol = true;
        ASSERT_GE(yard.run_until([&] { return vehicle.on_path(); }, 1000), 0);
        yard.run(6);
        EXPECT_NEAR(vehicle.path_speed, 0.8, 1e-9);
        // Roaming puts the vehicle on a path without setting Driving, so the two must not be taken
        // for the same thing.
        EXPECT_FALSE(vehicle.Driving);

        Instance& zombie = yard.target({});
        // The vehicle is moving, so the zombie is put back 70 to its right after each frame until
        // somebody gets out.
        const auto stalk = [&] {
            zombie.move_to(vehicle.position() + Vec2{70, 0});
            return yard.count(kind::humanP) > 0;
        };
        ASSERT_GE(yard.run_until(stalk, 310), 0);
        const auto& unit = *yard.first<HumanRecord>(kind::humanP);
        EXPECT_TRUE(unit.AIactivate && unit.staybyvehicle);

        zombie.destroy();
        EXPECT_GE(yard.run_until([&] { return vehicle.state() == VehicleState::closed; }, 310), 0);
    }
}

TEST(GroundVehicle, RaidersFindAndHurtItOnlyWithoutPeace) {
    Yard yard;
    auto& car = yard.park(kind::copcar);
    yard.dummy(kind::raiderbasic, {1000, 500});
    for (const bool peace : {true, false}) {
        yard.global.peacemode = peace;
        for (const Kind round : {kind::raidervanbullet, kind::rifleraider, kind::pistolraider}) {
            yard.create(round, Yard::spot);
        }
        yard.run(6);
        // Under peace the car keeps its full 100, which lets the second pass start from there. The
        // three rounds together then take 37.
        EXPECT_EQ(car.VehicleHP, peace ? 100 : 63);
        EXPECT_EQ(yard.count(kind::attackmeraiders) > 0, !peace);
        // Rounds that peace mode kept from hitting may still be around, and would add to the
        // damage of the second pass.
        yard.game.world.destroy_all(kind::bulletP);
    }
}

TEST(PoliceCar, KeepsShotgunsApartFromPistols) {
    Yard yard;
    auto& car = yard.park(kind::copcar).as<GroundVehicle>();
    // The car holds two, so letting the pistol cop out makes room for the newcomer. The two
    // shotguns that come out later are his and the one that was aboard from the start.
    car.crew.let_out(kind::cop, {100, 0});
    yard.create(kind::copshotgun, Yard::spot);
    yard.run();
    yard.right_click_room(Yard::spot);
    yard.run(40);
    EXPECT_EQ(yard.count(kind::copshotgun), 2);
}

TEST(PoliceCar, ThatAMapEmptiedLetsOutWhoGotIn) {
    Yard yard;
    // Sets the field by name, as a map does. Exactly one cop comes out later, so the starting crew
    // must not reappear with the newcomer.
    yard.park(kind::copcar).set_field("occupied", 0);
    yard.create(kind::copshotgun, Yard::spot);
    yard.run();
    yard.right_click_room(Yard::spot);
    yard.run(40);
    EXPECT_EQ(yard.count(kind::copshotgun), 1);
}

TEST(Ambulance, FlashesUntilItStandsOnTheCall) {
    Yard yard;
    auto& ambulance = yard.park(kind::ambulance).as<GroundVehicle>();
    // One place is left free, so the medic on the route is passed by because the ambulance is on
    // its way and not because it is full.
    ambulance.occupied = 1;
    yard.send(ambulance, {600, 500});
    yard.dummy(kind::medic, {550, 500});
    yard.run(80);
    EXPECT_TRUE(yard.draws(spr_ambulancelights));
    EXPECT_EQ(yard.count(kind::medic), 1) << "it takes nobody in on the way";
    yard.run(40);
    EXPECT_EQ(ambulance.state(), VehicleState::closed);
}

TEST(SimplePoliceCar, LetsOneOutAtOnceAndDrivesAtItsOwnPace) {
    Yard yard;
    auto& car = yard.park(kind::frankiecar);
    yard.right_click_room(Yard::spot);
    // No frame runs between the click and this check: the cop is out at once, without the door
    // sequence of the copcar. Its pace of 2 is also twice the copcar's.
    EXPECT_EQ(yard.count(kind::cop), 1);
    yard.run(30);
    yard.send(car, {900, 500});
    yard.run(20);
    EXPECT_NEAR(distance(car.previous_position(), car.position()), 2, 0.01);
}

}  // namespace
}  // namespace qx
