/*
 * Measures how far traffic can drive in two towns, and checks what a room's own set-up leaves on
 * its pieces. The first test enters each room, asks the vehicle grid for a path from one road
 * junction to a lattice of points, and compares the reachable share of the area with a known
 * figure. The second counts pieces by direction, scale, marker value or tilt after a second or so
 * of play.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "model/vehicle_record.h"
#include "runtime/paths/path_grid.h"
#include "support/scene.h"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Traffic drives wherever its grid lets it, so one gap in a fence would send it across the gardens.
TEST(Towns, KeepTheirTrafficOnTheRoads) {
    const struct {
        Room room;
        Vec2 junction;
        double paved_share;
    } towns[] = {{rm_devroom, {1590, 1590}, 0.2}, {rm_neighborhood, {290, 830}, 0.185}};
    constexpr double cell = 20;

    for (const auto& [room, junction, paved_share] : towns) {
        SCOPED_TRACE(room.name);
        Scene scene;
        scene.enter(room);
        scene.run(2);
        PathGrid& grid = *scene.global.gridvehicleai;
        const Vec2 size = scene.game.world.area().size();
        double open_area = 0;
        // Points lie at cell centres, 10, 30, 50 and so on, so none falls on the room's edge.
        for (double y = cell / 2; y < size.y; y += cell) {
            for (double x = cell / 2; x < size.x; x += cell) {
                // A point that can be reached adds a whole cell of 400 square units, so a leak in
                // a fence shows as a larger share.
                if (grid.plan(junction, {x, y})) open_area += cell * cell;
            }
        }
        EXPECT_NEAR(open_area / (size.x * size.y), paved_share, 0.004);

        // Without this check a room with no driving spots would pass the loop below untested.
        ASSERT_GT(scene.count(kind::choosedrivingspot), 0);
        for (const Instance& source : scene.game.world.all(kind::choosedrivingspot)) {
            EXPECT_TRUE(grid.plan(source.position(), junction));
        }
    }
}

TEST(NewHudsonTown, SetsUpItsPiecesAfterTheirCreation) {
    Scene scene;
    scene.enter(rm_devroom);
    scene.run(60);
    const auto count_if = [&](Kind group, auto holds) {
        int found = 0;
        for (Instance& piece : scene.game.world.all(group)) found += holds(piece) ? 1 : 0;
        return found;
    };
    // The scale is captured by copy because the returned predicate outlives this call.
    const auto scaled = [](Vec2 scale) {
        return [scale](const Instance& piece) { return distance(piece.scale(), scale) < 1e-6; };
    };

    // Directions are rounded to whole degrees to serve as keys. ElementsAre then also refuses a
    // fifth direction, so exactly 25 arrows are expected.
    std::map<long, int> facing;
    for (const Instance& arrow : scene.game.world.all(kind::up)) {
        EXPECT_NEAR(arrow.image_angle(), arrow.direction(), 1e-6);
        ++facing[std::lround(arrow.direction())];
    }
    EXPECT_THAT(facing, ElementsAre(Pair(0, 5), Pair(90, 6), Pair(180, 6), Pair(270, 8)));
    EXPECT_EQ(count_if(kind::concretebarricade, scaled({1.382, 0.562})), 26);
    EXPECT_EQ(count_if(kind::drywallrotate, scaled({0.703125, 0.25})), 7);

    const auto kept = [](Instance& post) { return post.as<VehicleRecord>().destroyme == 50; };
    EXPECT_EQ(count_if(kind::tower, kept) + count_if(kind::mgturret, kept), 4);

    int askew = 0;
    for (const Kind wreck : {kind::brokecarcar, kind::brokecarcar1, kind::brokecarcar3, kind::brokecarcar4}) {
        // A remainder means that the car stands off the right angles: 90 and 180 leave 0, while 95
        // leaves 5.
        askew += count_if(wreck, [](const Instance& car) { return std::fmod(car.image_angle(), 90) != 0; });
    }
    EXPECT_EQ(askew, 11);
}

}  // namespace
}  // namespace qx
