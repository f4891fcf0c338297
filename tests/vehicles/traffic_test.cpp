/*
 * Checks civilian cars: how many appear, where they drive, when people leave or enter them, and
 * how an empty or spent one ends. Most tests park a car in a Yard, place zombies or people around
 * it and count frames, people or seats. Several expected numbers are exact frame counts, so an
 * extra run before a wait would shift them.
 */
#include "model/human_record.h"
#include "support/yard.h"

namespace qx {
namespace {

TEST(Traffic, FillsOnlyTheTownsAndOnlyUpToTheirLimit) {
    struct Case {
        Room room;
        int zombies;
        int cars;
    };
    // Forty sources share twenty places, since source / 2 gives sources 0 and 1 the same x of 100,
    // and 38 and 39 the same x of 2000. Twenty cars therefore means one for each place, while
    // fifteen is a limit below that. The 99 and 100 zombies stand on either side of the number at
    // which traffic stops.
    for (const Case& town :
         {Case{rm_neighborhood, 99, 15}, {rm_neighborhood, 100, 0}, {rm_devroom, 0, 20}, {rm_lab, 0, 0}}) {
        Yard yard;
        yard.enter_bare(town.room);
        for (int zombie = 0; zombie < town.zombies; ++zombie) yard.target({2000, 2000});
        // Each has a twin, which finds the road taken.
        for (int source = 0; source < 40; ++source)
            yard.create(kind::choosedrivingspot, {100.0 + source / 2 * 100, 100});
        yard.run(30);
        EXPECT_EQ(yard.count(kind::civcar), town.cars) << town.room.name;
    }
}

TEST(Traffic, DrivesTheRoadsOfTheNeighborhood) {
    constexpr Box gardens{420, 420, 1080, 700};  // behind the driveways
    constexpr Box park{340, 880, 1160, 1200};
    Yard yard;
    yard.enter(rm_neighborhood);
    double driven = 0;
    // Called for each frame of the wait, it also adds up the distance covered by the cars. Without
    // that sum the test would pass with cars that never move.
    const auto strays = [&] {
        for (const Instance& car : yard.game.world.all(kind::civcar)) {
            driven += distance(car.previous_position(), car.position());
            if (gardens.contains(car.position()) || park.contains(car.position())) return true;
        }
        return false;
    };
    EXPECT_EQ(yard.run_until(strays, 3000), -1);
    EXPECT_GT(driven, 3000);
}

TEST(Traffic, IsAbandonedNearZombiesAndTakenAgainLater) {
    Yard yard;
    auto& car = yard.park(kind::civcar);
    car.occupied = 3;
    Instance& zombie = yard.target({535, 500});
    for (const int left : {2, 1, 0}) {
        yard.run(30);
        EXPECT_EQ(car.occupied, left);
        EXPECT_EQ(yard.count(kind::humanP), 1);
        // Removing the one who got out lets the next round expect a count of 1 again.
        yard.game.world.destroy_all(kind::humanP);
    }

    zombie.destroy();
    for (int civilian = 0; civilian < 5; ++civilian) yard.dummy(kind::civilian, Yard::spot);
    // Puts the civilians back beside the car at each check, so they cannot wander off before it
    // takes them in.
    const auto wait_in_the_road = [&] {
        for (Instance& civilian : yard.game.world.all(kind::civilian)) civilian.move_to(Yard::spot);
        return car.occupied > 0;
    };
    EXPECT_EQ(yard.run_until(wait_in_the_road, 700), 600);
    // Five wait but four get in, so one is left standing.
    EXPECT_EQ(car.occupied, 4);
    EXPECT_GE(yard.run_until([&] { return car.on_path(); }, 500), 0);
}

TEST(Traffic, EmptiesAtOnceBehindAnAbandonedVehicle) {
    Yard yard;
    yard.park(kind::copcar).occupied = 0;
    auto& car = yard.create<VehicleRecord>(kind::civcar, {520, 500});
    car.occupied = 4;
    yard.run(4);
    EXPECT_EQ(car.occupied, 4);
    // The empty vehicle ahead was not enough by itself. With a zombie in view all four leave
    // within four frames, where the test above sees one leave in 30.
    yard.target({700, 500});
    yard.run(4);
    EXPECT_EQ(yard.count(kind::humanP), 4);
}

TEST(Traffic, MilitiaStayToFightWhenZombiesAreClose) {
    for (const bool danger : {true, false}) {
        Yard yard;
        yard.park(kind::civtruck);
        if (danger) yard.target({550, 500});
        yard.dummy(kind::civilianmilitia2, Yard::spot).as<HumanRecord>().returntovehicle = true;
        yard.run();
        ASSERT_EQ(yard.count(kind::civilianmilitia), danger ? 1 : 0);
        // The test for danger comes first because without it nobody is left, and first would have
        // nothing to give.
        EXPECT_TRUE(!danger || yard.first<HumanRecord>(kind::civilianmilitia)->AIactivate);
    }
}

TEST(Traffic, ASpentCarVanishesAndUncoversTheRoadMarker) {
    Yard yard;
    const Instance& marker = yard.create(kind::up, Yard::spot);
    yard.park(kind::civcar).VehicleHP = 0;
    EXPECT_FALSE(marker.visible);
    EXPECT_EQ(yard.run_until([&] { return yard.count(kind::civcar) == 0; }, 120), 90);
    EXPECT_EQ(yard.count(kind::humanP), 0);
    // This wait starts when the car is gone, so the 119 frames come on top of the 90.
    EXPECT_EQ(yard.run_until([&] { return marker.visible; }, 200), 119);
}

}  // namespace
}  // namespace qx
