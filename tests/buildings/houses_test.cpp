/*
 * Checks that prefabricated houses are built whole, drawn in the right order and placed through
 * their outlines, and that a loose floor depends on a wall nearby. A house kind replaces itself
 * with separate pieces, so the tests count and measure those pieces instead of the house. The
 * build tools' globals are shared with the scene, which is why one is set before a house is
 * created.
 */
#include "buildings/site.h"
#include "runtime/drawing/draw_list.h"

namespace qx {
namespace {

/// Every spot within the outer walls has a wall or a floor, and their outer edge is straight and unbroken.
void expect_no_chinks(Site& site) {
    // Walls are also among the pieces: inside the house either will do, at the rim only a wall
    // counts.
    std::vector<Box> walls;
    std::vector<Box> pieces;
    for (const Instance& piece : site.game.world.all(kind::allblocks)) {
        // A door's jambs stand 1 beyond its leaf.
        const Box box = piece.bounds();
        const Vec2 jambs = piece.is(kind::doorhorizontal) ? Vec2{1, 0} : Vec2{0, piece.is(kind::doorvertical) ? 1. : 0};
        // Box::around takes half a size, so a jamb of 1 lengthens the door by 1 at both ends.
        pieces.push_back(Box::around(box.centre(), box.size() / 2 + jambs));
        if (!piece.is(kind::worldbuildingFloorsP)) walls.push_back(pieces.back());
    }
    // Grows from the first piece to the bounds of them all, so at least one piece must exist.
    Box outside = pieces.front();
    for (const Box& box : pieces) {
        outside = {std::min(outside.left, box.left), std::min(outside.top, box.top), std::max(outside.right, box.right),
                   std::max(outside.bottom, box.bottom)};
    }
    // Leaves a rim 3 wide on each side, in which a floor does not hide a gap between walls.
    const Box inside = Box::around(outside.centre(), outside.size() / 2 - Vec2{3, 3});
    // Samples lie 1 apart and start 0.6 in: from a left edge at 400 they fall on 400.6, 401.6 and
    // so on.
    for (double y = outside.top + 0.6; y < outside.bottom - 0.3; ++y) {
        for (double x = outside.left + 0.6; x < outside.right - 0.3; ++x) {
            const auto covers = [&](const Box& box) { return box.contains({x, y}); };
            // A failed ASSERT leaves this helper at the first chink, so one gap does not flood the
            // log; the calling test goes on.
            ASSERT_TRUE(std::ranges::any_of(covers(inside) ? pieces : walls, covers))
                << x - spot.x << ", " << y - spot.y;
        }
    }
}

TEST(House, ComesOutWholeWhateverTheBuildScaleAndKeepsItsFloors) {
    // The order here is that of the numbers in each case below: househorizontal1 has 17
    // woodhorizontal first and 18 floors last.
    constexpr std::array counted{kind::woodhorizontal,   kind::woodvertical,   kind::drywallhorizontal,
                                 kind::drywallvertical,  kind::doorhorizontal, kind::doorvertical,
                                 kind::windowhorizontal, kind::windowvertical, kind::worldbuildingFloorsP};
    const std::pair<Kind, std::array<int, counted.size()>> cases[] = {
        {kind::househorizontal1, {17, 8, 3, 5, 1, 1, 2, 1, 18}},
        {kind::househorizontal2, {17, 8, 3, 5, 2, 0, 1, 2, 18}},
        {kind::housevertical1, {8, 18, 5, 3, 1, 1, 1, 1, 18}},
        {kind::housevertical2, {8, 18, 5, 3, 0, 2, 2, 0, 18}},
        {kind::househorizontalapartment1, {40, 9, 8, 20, 4, 0, 4, 1, 48}},
        {kind::househorizontalapartment2, {40, 9, 8, 20, 4, 0, 4, 1, 48}},
        {kind::houseverticalapartment1, {9, 40, 20, 8, 0, 4, 1, 4, 48}},
        {kind::houseverticalapartment2, {9, 40, 20, 8, 0, 4, 1, 4, 48}},
    };
    for (const auto& [house, counts] : cases) {
        SCOPED_TRACE(name_of(house));
        Site site;
        // A scale left over from the build tools would shrink the pieces if the house took it
        // over, opening gaps.
        site.global.xscale = -0.6;
        site.create(house);
        EXPECT_EQ(site.count(house), 0);
        // The counts must still hold after 100 frames, when pieces have had time to act on their
        // neighbours.
        site.run(100);
        for (std::size_t each = 0; each < counted.size(); ++each) {
            EXPECT_EQ(site.count(counted[each]), counts[each]) << name_of(counted[each]);
        }
        expect_no_chinks(site);
    }
}

TEST(House, HasItsFloorsUnderWallsAndPeople) {
    Site site;
    // The cop is created before the house, so creation order alone would not put the floors
    // beneath him.
    site.create(kind::cop, spot + Vec2{70, 50});
    site.create(kind::househorizontal1);
    int floors_first = 0;
    for (const Draw& draw : site.picture().world) {
        const auto* picture = std::get_if<SpriteDraw>(&draw);
        // Only the unbroken run of floors at the start counts; a floor drawn after anything else
        // leaves the total below 18.
        if (picture == nullptr || !picture->sprite->name.starts_with("spr_floor")) break;
        ++floors_first;
    }
    EXPECT_EQ(floors_first, 18);
}

TEST(House, IsBuiltWhereItsOutlineIsDropped) {
    Site site;
    auto& outline = site.create(kind::prefabhorizontalhouse1outline);
    // A tap builds nothing until the outline has been picked.
    site.tap_room(spot);
    EXPECT_EQ(site.count(kind::wallP), 0);
    site.pick(outline);
    site.tap_room({873, 250});
    EXPECT_EQ(site.count(kind::prefabhorizontalhouse1outline), 0);
    // 56 is the sum of the househorizontal1 row above. It is asserted because the next check
    // dereferences a piece.
    ASSERT_EQ(site.count(kind::allblocks), 56);
    EXPECT_EQ(site.first(kind::woodhorizontal)->position(), (Vec2{800, 210}));
    EXPECT_EQ(site.global.dragging, 0);
}

TEST(Floor, GoesWithTheLastWallNearIt) {
    Site site;
    site.create(kind::floortile);
    auto& wall = site.build(kind::brickvertical, spot + Vec2{26, 0});
    site.run(30);
    EXPECT_EQ(site.count(kind::floortile), 1);
    // At 26 from the spot the wall still keeps the floor; at 27 it is too far away.
    wall.move_by({1, 0});
    site.run(60);
    EXPECT_EQ(site.count(kind::floortile), 0);
}

}  // namespace
}  // namespace qx
