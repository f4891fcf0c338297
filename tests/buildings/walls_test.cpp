/*
 * Checks the walls, doors and furnishings a map comes with: how walls break, mend, slide and are
 * rebuilt, how doors react to people, and what the remove tool may take. Tests set health directly
 * and then count frames to the piece's next check. Where a person is needed, visit() supplies a
 * fresh one each frame, so that walking about does not blur the timing.
 */
#include "buildings/site.h"

namespace qx {
namespace {

TEST(FixedWall, BreaksAndIsRebuiltInItsOwnPose) {
    Site site;
    // Left unturned and whole, 24 below the wall, it shows later that the rebuilt pose went to the
    // right place only. It also serves to look up the rebuilt wall.
    auto& neighbour = site.build(kind::brickhorizontal, spot + Vec2{0, 24});
    auto& wall = site.build(kind::brickhorizontal);
    // A pose unlike the default, so that a rebuild in the default pose would be noticed.
    wall.set_scale({3, 1});
    wall.set_image_angle(90);
    wall.wall_health = -100;
    site.run(60);
    EXPECT_EQ(site.count(kind::brickhorizontalbroken), 1);
    // For one frame the broken wall and the one it replaces exist together: the neighbour and the
    // old wall make 2, and the next frame leaves 1.
    EXPECT_EQ(site.count(kind::brickhorizontal), 2);
    site.run();
    ASSERT_EQ(site.count(kind::brickhorizontal), 1);

    site.visit(kind::cop, 101);
    // After the visits the wall is still missing for 9 frames and comes back in the 10th.
    site.run(9);
    EXPECT_EQ(site.count(kind::brickhorizontal), 1);
    site.run();
    auto& rebuilt = neighbour.nearest(kind::brickhorizontal)->as<ObstacleRecord>();
    // The brick, 16 long, is 48 at scale 3. Turned by 90 it reaches 24 up and down but only 2
    // sideways.
    EXPECT_EQ(rebuilt.bounds(), Box::around(spot, {2, 24}));
    EXPECT_EQ(rebuilt.wall_health, 5000);
    site.run(190);
    EXPECT_EQ(site.count(kind::brickhorizontalbroken), 0);
    EXPECT_EQ(neighbour.image_angle(), 0);
}

TEST(FixedWall, StaysBrokenInRoduza) {
    Site site;
    site.global.thrive = true;
    site.build(kind::woodverticalbroken);
    // Longer than the 101 visits that are enough to rebuild the wall in the test above.
    site.visit(kind::cop, 150);
    EXPECT_EQ(site.count(kind::woodvertical), 0);
}

TEST(FixedWall, MendsBeforeItsNextCheckButNotBeyondNew) {
    Site site;
    auto& saved = site.build(kind::drywallvertical);
    auto& scratched = site.build(kind::drywallvertical, {600, 500});
    // One frame passes before the health is changed, so that both walls are already running when
    // damaged.
    site.run();
    saved.wall_health = -2;
    scratched.wall_health = 998;
    // 120 frames mend 4 points: -2 rises to 2 before the check that would break the wall, while
    // 998 stops at 1000 instead of reaching 1002.
    site.run(120);
    EXPECT_EQ(saved.wall_health, 2);
    EXPECT_EQ(scratched.wall_health, 1000);
    EXPECT_EQ(site.count(kind::drywallverticalbroken), 0);
}

TEST(FixedWall, SlidesAsideByDay) {
    Site site;
    auto& wall = site.build(kind::metalverticalunbreakabledaynight);
    site.run(5);
    // By day the wall stands 30 to the right of where it was built; night brings it back exactly.
    EXPECT_EQ(wall.position(), (Vec2{530, 500}));
    site.global.night = true;
    site.run(5);
    EXPECT_EQ(wall.position(), spot);
}

TEST(Door, OpensForAHumanAndShutsAgain) {
    for (const Kind kind : {kind::door, kind::doorvertical, kind::doorrotate}) {
        SCOPED_TRACE(name_of(kind));
        Site site;
        auto& door = site.build(kind);
        site.visit(kind::cop, 60);
        EXPECT_EQ(door.image_index(), 1);
        // With no more visitors, the door has 30 frames to shut.
        site.run(30);
        EXPECT_EQ(door.image_index(), 0);
    }
}

TEST(RemoveTool, TakesWhatTheModeAllows) {
    const struct {
        Kind kind;
        bool in_free_play, in_roduza;
        // Credits are expected in Roduza only, so rows without a figure are removed there for
        // nothing.
        double refund = 0;
    } cases[] = {
        {kind::brickvertical, true, false},
        {kind::woodhorizontal, false, false},
        {kind::window, true, false},
        {kind::door, true, true},
        {kind::sofa, true, false},
        {kind::tree, true, true},
        {kind::floorwood, true, true},
        {kind::water, false, false},
        {kind::metalrotate, true, true},
        {kind::metalbarricade, true, true, 40},
        {kind::woodplanks, true, true, 10},
        {kind::rotategate, true, true, 50},
        {kind::woodfenceup, false, false},
        {kind::generator, false, false},
        {kind::generatorrotate, true, true},
        {kind::lamprotate, true, true},
        {kind::prefabverticalhouse1outline, true, true},
    };
    for (const auto& [kind, in_free_play, in_roduza, refund] : cases) {
        for (const bool roduza : {false, true}) {
            SCOPED_TRACE(testing::Message() << name_of(kind) << (roduza ? " in Roduza" : ""));
            Site site;
            site.global.thrive = roduza;
            // A Ref can still be asked about after the piece is destroyed, unlike a reference to
            // it.
            const Ref target = site.create(kind).ref();
            // The first tap, with the tool off, has to leave the piece alone; only then does the
            // second prove that the tool took it.
            site.tap_room(spot);
            ASSERT_TRUE(site.alive(target));
            site.global.remove = true;
            site.tap_room(spot);
            EXPECT_EQ(!site.alive(target), roduza ? in_roduza : in_free_play);
            EXPECT_EQ(site.global.credits, roduza ? refund : 0);
        }
    }
}

}  // namespace
}  // namespace qx
