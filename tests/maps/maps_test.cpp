/*
 * Walks the real maps and asks the path grids whether the places that matter can be reached. The
 * table of maps feeds the parameterised tests, so a new row gets the checks for pieces, sealed
 * ground, errands and roads at once. The tests after it cover single maps and the missions. Grids
 * and pieces change over time, so a test runs a few frames for the map to build itself, or some
 * 400 where it needs the later state.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/paths/path_grid.h"
#include "runtime/rooms/room_plan.h"
#include "support/scene.h"

namespace qx {
namespace {

using testing::IsEmpty;

struct MapCase {
    Room room;
    // Reachability is judged from this one point, so it must lie on the main open ground; inside a
    // closed pocket it would make the rest of the map look sealed.
    Vec2 outdoors;                  ///< open ground, from which people set out
    std::vector<Vec2> road_ends{};  ///< a vehicle gets from the first to each of the others
    // Left out, it is an empty box at the origin, which no sampled point touches because sampling
    // starts at 100.
    Box locked{};                   ///< shut by design
};

constexpr Box lab_cells{1264, 412, 1360, 668};
constexpr Box hudson_river{2179, 0, 2381, 3000};  // for the boats that lie in it

const MapCase maps[] = {
    {rm_devroom,
     {1590, 1590},
     {{510, 50}, {2430, 50}, {50, 2670}, {2950, 2670}, {2950, 1050}, {2750, 240}},
     hudson_river},
    {rm_neighborhood, {750, 830}, {{50, 830}, {1450, 830}, {290, 50}, {1450, 290}, {50, 1250}, {1210, 1450}}},
    {rm_crossroads, {750, 400}, {{750, 50}, {750, 1450}, {50, 750}, {1450, 750}, {1000, 1130}, {990, 300}}},
    {rm_lab, {960, 1016}, {{50, 1016}, {1870, 1016}, {508, 200}, {1412, 200}, {335, 750}}, lab_cells},
    {rm_waste, {300, 262}, {{300, 50}, {50, 262}, {420, 1150}, {780, 310}}},
    {rm_thebridge, {214, 320}, {{50, 310}, {850, 320}, {214, 50}}},
    {rm_tutorial, {360, 290}, {{50, 290}, {670, 290}, {500, 450}}},
    {rm_plains, {640, 560}, {{50, 350}, {1310, 535}, {320, 260}}},
    {rm_thriveroom, {830, 610}, {{50, 650}, {1450, 740}, {770, 50}, {755, 1450}}},
    {rm_camp, {512, 512}, {{512, 610}, {530, 990}, {790, 795}}},
    {rm_camp16, {680, 595}, {{50, 70}, {1310, 70}, {1110, 150}}},
    {rm_camptown, {250, 945}, {{800, 50}, {800, 1150}, {50, 560}, {1250, 560}, {1310, 960}}},
    {rm_camplab, {1770, 1255}, {{1930, 1040}, {400, 870}, {1575, 230}, {150, 785}}},
    {rm_campnewhudson, {681, 1522}, {{42, 42}, {2570, 42}, {42, 1614}, {2570, 1614}, {1290, 822}, {1290, 1218}}},
};

std::string describe(std::string_view what, Vec2 at) {
    std::ostringstream text;
    text << what << " at " << at.x << ", " << at.y;
    return text.str();
}

bool among(Kind kind, std::initializer_list<Kind> groups) {
    // Goes by the kind tree, so a group also stands for the kinds below it.
    return std::ranges::any_of(groups, [&](Kind group) { return kind_tree().counts_as(kind, group); });
}

bool is_piece(Kind kind) {
    return among(kind, {kind::allblocks, kind::block, kind::lightP, kind::vehicles, kind::roof1});
}

/// What the player is meant to walk up to.
bool is_errand(Kind kind) {
    return among(
        kind, {kind::woodmatmore, kind::woodmatevenmore, kind::woodmatevenmoresuper, kind::savemecop, kind::savememedic,
               kind::savememilitia, kind::militarythrive, kind::mercthrivesave, kind::mercsave, kind::collector});
}

class Maps : public Scene, public testing::TestWithParam<MapCase> {
protected:
    void SetUp() override {
        // Set before entering, so that the room is built under the rules it is played with. The
        // camp is named apart because mission_maps does not stand for it here.
        global.thrive = map.room == rm_camp || among(map.room, mission_maps);
        enter(map.room);
    }

    /// With nobody about who would break things.
    void run_in_peace(int frames) {
        for (; frames > 0; --frames) {
            // Done before each frame, so whatever the last frame brought in is gone before it can
            // act.
            game.world.destroy_all(kind::zombie);
            game.world.destroy_all(kind::humanPCRaider);
            run();
        }
    }

    bool can_walk_to(Vec2 goal) const { return global.people_grid->plan(map.outdoors, goal).has_value(); }

    /// The longest that a check of a piece, or a renewal of the path grids, can be away.
    static constexpr int frames_to_settle = 400;
    const MapCase& map = GetParam();
};

TEST_P(Maps, KeepEveryPieceThatTheyPlace) {
    std::map<std::string, int> placed;
    for (const Placement& placement : game.plan_of(map.room).placements) {
        // Counted by name and not by instance, since the plan knows only names and the pieces do
        // not exist there yet.
        if (is_piece(kind_tree().find(placement.kind))) ++placed[placement.kind];
    }
    // Houses bring pieces of their own.
    run_in_peace(2);
    // The pieces are followed by reference as well as by number, because a lost piece could be
    // hidden by another of its kind. The description is made now, while the piece can still be
    // asked for its name and place.
    std::vector<std::pair<Ref, std::string>> built;
    for (const Instance& piece : game.world.all(kind::allblocks)) {
        built.emplace_back(piece.ref(), describe(name_of(piece.kind()), piece.position()));
    }

    run_in_peace(frames_to_settle);
    // At least, not exactly: houses add pieces, and a kind also counts those below it in the tree.
    for (const auto& [name, amount] : placed) EXPECT_GE(count(kind_tree().find(name)), amount) << name;
    for (const auto& [piece, description] : built) EXPECT_TRUE(alive(piece)) << description;
}

// On a mission this is also where the pickup may land.
TEST_P(Maps, HaveNoSealedPlace) {
    constexpr double spacing = 12;
    run_in_peace(2);
    const Vec2 size = game.world.area().size();
    const auto roomy = [&](Vec2 at) {
        // A point counts as ground only if it and the points 6 away on four sides are free. That
        // is half the spacing, so slivers too thin to stand in are not reported.
        return std::ranges::none_of(std::initializer_list<Vec2>{{0, 0}, {-6, 0}, {6, 0}, {0, -6}, {0, 6}},
                                    [&](Vec2 side) { return global.people_grid->blocked(at + side); });
    };
    std::vector<std::string> sealed;
    for (double y = 100; y <= size.y - 100; y += spacing) {
        for (double x = 100; x <= size.x - 100; x += spacing) {
            if (map.locked.contains({x, y})) continue;
            // The cheap test comes first and spares a path search for blocked points. Sealed
            // points are collected so that one failure lists them all.
            if (roomy({x, y}) && !can_walk_to({x, y})) sealed.push_back(describe("ground", {x, y}));
        }
    }
    EXPECT_THAT(sealed, IsEmpty());
}

TEST_P(Maps, LetPeopleReachEveryFindAndSurvivor) {
    // Waits for the path grids to be renewed, so that the answers reflect the settled map.
    run_in_peace(frames_to_settle);
    for (const Placement& placement : game.plan_of(map.room).placements) {
        if (!is_errand(kind_tree().find(placement.kind))) continue;
        EXPECT_TRUE(can_walk_to(placement.position)) << describe(placement.kind, placement.position);
    }
}

TEST_P(Maps, LetVehiclesDriveTheirRoads) {
    run_in_peace(2);
    for (const Vec2 end : map.road_ends) {
        // The first end is also tried against itself, which fails if the start of the road is
        // blocked.
        EXPECT_TRUE(global.gridvehicle->plan(map.road_ends.front(), end)) << describe("the road", end);
    }
}

// Tests are named after their rooms, so room names must be unique and made of characters that
// GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(All, Maps, testing::ValuesIn(maps),
                         [](const auto& each) { return std::string(each.param.room.name); });

TEST(Wasteland, KeepsItsAirlinerSolidWhereItIsPainted) {
    constexpr Vec2 fuselage{310, 642};
    Scene scene;
    scene.enter(rm_waste);
    scene.run(2);
    EXPECT_TRUE(scene.global.people_grid->blocked(fuselage));

    // The footprints are pushed away, and the wait is long enough for the grid to be renewed. The
    // second check thus does not merely read the state from before the push.
    for (Instance& footprint : scene.game.world.all(kind::footprint)) footprint.move_by({60, 60});
    scene.run(400);
    EXPECT_TRUE(scene.global.people_grid->blocked(fuselage));
}

TEST(LabFacility, KeepsItsCellsShutUntilNightfall) {
    Scene scene;
    scene.enter(rm_lab);
    const int captives = scene.count(kind::zombie);
    ASSERT_GT(captives, 0);
    scene.run(1000);
    // A thousand frames with the same number mean that nobody got out, came in or died. The loop
    // below then finds the captives still inside the cells.
    ASSERT_EQ(scene.count(kind::zombie), captives);
    PathGrid& grid = *scene.global.people_grid;
    const Vec2 hall{900, 540};
    // The middle of each cell by height: the block runs from 412 to 668, so four cells of 64 have
    // their middles at 444, 508, 572 and 636.
    const Vec2 cells[] = {{1310, 444}, {1310, 508}, {1310, 572}, {1310, 636}};
    for (const Instance& captive : scene.game.world.all(kind::zombie)) {
        EXPECT_TRUE(lab_cells.contains(captive.position()));
    }
    for (const Vec2 cell : cells) EXPECT_FALSE(grid.plan(cell, hall)) << describe("the cell", cell);

    scene.global.night = true;
    // Opening the cells shows in the grid only after its next renewal.
    scene.run(400);
    for (const Vec2 cell : cells) EXPECT_TRUE(grid.plan(cell, hall)) << describe("the cell", cell);
}

TEST(TheBridge, IsTheOnlyWayOverTheRiver) {
    Scene scene;
    scene.enter(rm_thebridge);
    // A wall across the bridge, stretched to four times its height. If another way over the river
    // existed, the last plan would find it.
    scene.create(kind::brickvertical, {400, 320}).set_scale({1, 4});
    scene.run(2);
    PathGrid& grid = *scene.global.people_grid;
    // Both banks are reachable right up to the wall, 20 short of it on either side, so the failure
    // of the crossing is due to the wall and not to a blocked end.
    EXPECT_TRUE(grid.plan({214, 320}, {380, 320}));
    EXPECT_TRUE(grid.plan({850, 320}, {420, 320}));
    EXPECT_FALSE(grid.plan({214, 320}, {850, 320}));
}

TEST(Missions, DropFrankOnOpenGroundWithTimeToLookAround) {
    for (const Room mission : mission_maps) {
        SCOPED_TRACE(mission.name);
        Scene scene;
        scene.global.thrive = true;
        scene.enter(mission);
        scene.run(2);
        const Instance* frank = scene.first(kind::frank);
        // Stops here if there is no Frank, since the lines below read through the pointer.
        ASSERT_NE(frank, nullptr);
        EXPECT_FALSE(scene.global.people_grid->blocked(frank->position()));
        EXPECT_FALSE(frank->nearer_than(kind::zombie, 300));
        EXPECT_FALSE(frank->nearer_than(kind::raiderbasic, 600));
    }
}

}  // namespace
}  // namespace qx
