// Zombies among the game's real vehicles, water and flamethrowers, where the other tests use inert boxes.

#include "model/sprites.h"
#include "support/yard.h"

namespace qx {
namespace {

// Repeats with live vehicles what the Pen tests show with inert ones, so a vehicle's own code
// cannot quietly undo the contact rules.
TEST(Neighbours, EveryStandingVehicleHoldsAZombieBackAndAllButTheChinookWear) {
    for (const Kind each : {kind::copcar, kind::ambulance, kind::tank, kind::APC, kind::raidervan, kind::civcar,
                            kind::tower, kind::mgturret, kind::chinook}) {
        SCOPED_TRACE(name_of(each));
        Scene scene;
        auto& vehicle = scene.create<VehicleRecord>(each);
        const double health = vehicle.VehicleHP;
        // The middle of the top edge. As y grows downwards, a zombie that pushed its way in would
        // end with a larger y than this.
        const Vec2 edge{vehicle.position().x, vehicle.bounds().top};
        auto& zombie = scene.create<ZombieRecord>(kind::zombiecop, edge);
        zombie.face(vehicle.position());
        scene.run(10);
        EXPECT_LE(zombie.position().y, edge.y);
        EXPECT_EQ(zombie.zombie_health, 150);
        EXPECT_NEAR(health - vehicle.VehicleHP, each == kind::chinook ? 0 : 0.1, 1e-9);
    }
}

TEST(Neighbours, ACarUnderOrdersRunsOverWhatStandsInItsWay) {
    Yard yard;
    const auto& car = yard.park(kind::copcar);
    yard.send(car, {800, 500});
    // Standing and driving vehicles treat a zombie differently, so the rest has a meaning only if
    // the order was taken.
    ASSERT_TRUE(car.Driving);

    yard.run(60);
    // One frame's travel. The zombie is put 40 such steps ahead, and the limit of 55 frames leaves
    // the car time to arrive and to strike.
    const Vec2 step = car.position() - car.previous_position();
    const double health = car.VehicleHP;
    yard.create(kind::zombie, car.position() + step * 40);
    EXPECT_GT(yard.run_until([&] { return yard.count(kind::zombie) == 0; }, 55), 0);
    EXPECT_EQ(yard.global.zombieskilled + 1, 1);
    EXPECT_EQ(yard.count(kind::zombiedead), 0);
    // The same six frames at 0.4 that an inert car pays in a Pen, so the live car adds no other
    // wear on the way.
    EXPECT_NEAR(health - car.VehicleHP, 6 * 0.4, 1e-9);
}

TEST(Neighbours, AHazmatsFlamesSetAZombieAlightButOnlySingeANightFeeder) {
    for (const Kind each : {kind::zombieraider, kind::zombienightfeeder}) {
        SCOPED_TRACE(name_of(each));
        Scene scene;
        scene.global.aggrorange = 0;
        scene.create(kind::hazmatflamethrower);
        auto& zombie = scene.create<ZombieRecord>(each, {560, 500});
        const double health = zombie.zombie_health;
        // Waits for the first harm, which shows that the flames reach the zombie before their
        // source is removed.
        ASSERT_GT(scene.run_until([&] { return zombie.zombie_health < health; }, 50), 0);

        // With the hazmat gone and one more frame run, the loss measured from here on comes from
        // burning alone and not from fresh flames.
        scene.game.world.destroy_all(kind::hazmat);
        scene.run();
        const double scorched = zombie.zombie_health;
        scene.run(120);
        const bool burns = each == kind::zombieraider;
        // Over 120 frames the raider loses another 10, while the night feeder loses nothing once
        // the flames are gone.
        EXPECT_NEAR(scorched - zombie.zombie_health, burns ? 10 : 0, 1e-9);
        EXPECT_EQ(zombie.sprite() == spr_zombieburningraider, burns);
    }
}

TEST(Neighbours, NeitherWaterNorAGeneratorPushesASpawnerFromItsPlace) {
    for (const Kind each : {kind::water, kind::generator}) {
        Scene scene;
        // The nest's origin lies 1 outside the obstacle while its box still reaches in. The ASSERT
        // below confirms the overlap, without which staying in place would prove nothing.
        const Vec2 shore{scene.create(each).bounds().right + 1, 510};
        const Instance& nest = scene.create(kind::spawnerzombieraider, shore);
        ASSERT_NE(nest.touching(each), nullptr);
        scene.run(30);
        // Compared exactly, because even a slight push in each frame would add up.
        EXPECT_EQ(nest.position(), shore) << name_of(each);
    }
}

}  // namespace
}  // namespace qx
