/*
 * Takes one vehicle for each spawn code through a whole visit to the arena: placed by a tap, sent
 * to a goal beyond a wall, unloaded, boarded again and taken away with the remove tool. The steps
 * share one world and build on each other, so a failed ASSERT ends the run before a later step
 * acts on a wrong state.
 */
#include "model/spawn_codes.h"
#include "support/yard.h"
#include "vehicles/ground_vehicle.h"

namespace qx {
namespace {

class VehiclePlaythrough : public testing::TestWithParam<int>, public Yard {};

INSTANTIATE_TEST_SUITE_P(SpawnCodes, VehiclePlaythrough, testing::Values(31, 32, 33, 34, 36, 37, 22),
                         [](const auto& test) { return std::string(name_of(find_spawn_code(test.param)->kind)); });

TEST_P(VehiclePlaythrough, IsPlacedDrivenUnloadedReboardedAndRemovedByPointer) {
    constexpr Vec2 goal{660, 500};
    enter(rm_arena);
    const Instance& wall = wall_at(580);
    run(2);
    game.camera.centre_on({580, 500});
    global.allow = true;
    global.spawn = GetParam();
    tap_room(spot);
    run(30);
    ASSERT_EQ(count(kind::vehicles), 1);
    auto& vehicle = *first<GroundVehicle>(kind::vehicles);

    send(vehicle, goal);
    // Touching the wall also ends the wait, and the distance check below then fails.
    run_until([&] { return wall.bounds().contains(vehicle.position()) || !vehicle.on_path(); }, 1500);
    ASSERT_LT(distance(vehicle.position(), goal), 0.01);

    right_click_room(goal);
    run(80);
    ASSERT_EQ(vehicle.occupied, 0);
    right_click_room(goal);
    run(300);
    const int jostled_back_in = vehicle.occupied;

    // One of them is sent through the vehicle, from whichever side he stands on.
    const Vec2 unit = first(vehicle.is(kind::raidervan) ? kind::raiderbasic : kind::humanP)->position();
    // A unit vector from the goal to the unit, so the second tap lies 40 beyond the goal on his
    // far side and his straight way there crosses the vehicle.
    const Vec2 outward = (unit - goal) / distance(unit, goal);
    tap_room(unit + outward);
    run(40);
    tap_room(goal - outward * 40);
    EXPECT_GE(run_until([&] { return vehicle.occupied > jostled_back_in; }, 200), 0);

    global.remove = true;
    tap_room(goal);
    EXPECT_EQ(count(kind::vehicles), 0);
}

}  // namespace
}  // namespace qx
