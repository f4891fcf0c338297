/*
 * Saves a small world to a slot, loads it again and compares what comes back with what was there.
 * The fixture enters a bare room once, and save_and_load does the round trip and then runs 60
 * frames, so the checks see the world after it has settled. Instances are looked up anew after
 * each load instead of through references taken before it.
 */
#include "model/operations.h"
#include "persistence/slots.h"
#include "runtime/rooms/room_plan.h"
#include "support/yard.h"

namespace qx {
namespace {

class Saved : public testing::Test, public Yard {
protected:
    Saved() {
        create(kind::load);
        enter_bare(rm_plains);
    }

    void save_and_load() {
        // A failed ASSERT leaves only this helper, which has to return void for it.
        ASSERT_TRUE(slotsave(game, 1));
        slotload(game, 1, 1);
        run(60);
    }
};

TEST_F(Saved, VehiclesComeBackFullWhereNoNewOneCouldStand) {
    for (const Kind beside : {kind::water, kind::sofa, kind::tower}) {
        for (const Kind kind : {kind::copcar, kind::militarytruck, kind::swatvan, kind::ambulance, kind::tank,
                                kind::APC, kind::raidervan, kind::mgturret}) {
            SCOPED_TRACE(testing::Message() << name_of(kind) << " at " << name_of(beside));
            enter_bare(rm_plains, {beside}, {900, 500});
            auto& vehicle = park(kind);
            // Taken before the fields are spoiled below, because the loaded vehicle must match a
            // new one and not the saved 0 and 1.
            const std::pair fresh{vehicle.occupied, vehicle.VehicleHP};
            vehicle.move_to({900, 500});
            vehicle.occupied = 0;
            vehicle.VehicleHP = 1;
            save_and_load();

            const auto* loaded = first<VehicleRecord>(kind);
            ASSERT_NE(loaded, nullptr);
            EXPECT_EQ(loaded->position(), (Vec2{900, 500}));
            EXPECT_EQ(std::pair(loaded->occupied, loaded->VehicleHP), fresh);
            EXPECT_EQ(count(beside), 1);
        }
    }
}

TEST_F(Saved, AChinookComesBackStandingUnlessItWasOverWater) {
    create(kind::water, {900, 500});
    for (const Vec2 place : {spot, Vec2{900, 500}}) {
        // Created on dry ground and then moved, so the second round puts it over the water while
        // still in flight.
        auto& chinook = create<VehicleRecord>(kind::chinook, spot);
        chinook.land = false;
        chinook.move_to(place);
        save_and_load();
        ASSERT_EQ(count(kind::chinook), 1);
        EXPECT_EQ(first<VehicleRecord>(kind::chinook)->land, place == spot);

        right_click_room(place);
        EXPECT_EQ(count(kind::chinook), place == spot ? 1 : 0) << "it sinks as soon as it is told to land on water";
        // The one that stood on dry ground is still here and would spoil the next count of 1.
        game.world.destroy_all(kind::chinook);
    }
}

TEST_F(Saved, FurnitureKeepsTheVariantThatTheMapGaveIt) {
    game.enter(rm_plains,
               {.size = {3000, 3000},
                .placements = {{.kind = "bed", .position = {100.1, 1.0 / 3}, .overrides = {{"image_index", 2}}},
                               {.kind = "bed", .position = spot}}});
    // The second trip saves what the first one loaded, so a variant lost or a bed doubled on the
    // way would show.
    save_and_load();
    save_and_load();
    ASSERT_EQ(count(kind::bed), 2);
    for (const Instance& bed : game.world.all(kind::bed)) EXPECT_EQ(bed.image_index(), bed.position() == spot ? 0 : 2);
}

}  // namespace
}  // namespace qx
