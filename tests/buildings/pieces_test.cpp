/*
 * Checks the pieces a player builds: what they take from the build tools, how they are handled by
 * pointer, how damage shows, and how generators feed lamps. Most tests place a piece, change a
 * global or one of its fields directly, and run the frames until its next periodic check. The
 * tools' values live in globals and are read when a piece is made or handled, so they have to be
 * set beforehand.
 */
#include <gmock/gmock.h>

#include "buildings/site.h"
#include "model/sounds.h"

namespace qx {
namespace {

TEST(Piece, TakesHealthAngleAndScaleFromTheBuildTools) {
    const struct {
        Kind kind;
        Vec2 offsets;
        double health;
        Vec2 scale;
        // Rows that name no angle expect the tool's 90; only the fencebarricade states 0, since it
        // ignores the tool.
        double angle = 90;
    } cases[] = {
        {kind::brickrotate, {1, 0}, 6000, {2, 1}},
        {kind::windowrotate, {-0.6, -0.6}, 100, {0.4, 0.4}},
        {kind::drywallrotate, {-0.6, -0.4}, 100, {0.4, 0.6}},
        {kind::woodfenceup, {-0.6, -0.6}, 3800, {1, 1}},
        {kind::generatorrotate, {0.2, 0}, 1200, {0.58, 0.38}},
        {kind::fencebarricade, {0, 1}, 9000, {1, 2}, 0},
    };
    for (const auto& [kind, offsets, health, scale, angle] : cases) {
        SCOPED_TRACE(name_of(kind));
        Site site;
        site.global.theangle = 90;
        // The globals are offsets to a piece's own scale: the brick's 1 + 1 gives 2, the window's
        // 1 - 0.6 gives 0.4, and the generator's 0.38 + 0.2 gives 0.58. The woodfenceup keeps 1
        // whatever they say.
        site.global.xscale = offsets.x;
        site.global.yscale = offsets.y;
        const auto& piece = site.build(kind);
        EXPECT_DOUBLE_EQ(piece.wall_health, health);
        EXPECT_LT(distance(piece.scale(), scale), 1e-9);
        EXPECT_EQ(piece.image_angle(), angle);
    }
}

TEST(Piece, IsChosenTurnedStretchedDraggedAndDropped) {
    Site site;
    auto& wall = site.build(kind::drywallrotate);
    // Asked for before the wall is chosen, the turn stays pending for 7 frames after the click and
    // happens in the 8th. That is the wait built into pick().
    wall.rotatethis = true;
    site.right_click_room(spot);
    EXPECT_TRUE(site.global.barricadeselected);
    EXPECT_EQ(site.global.showgui, hud_page::build);
    site.run(7);
    EXPECT_EQ(wall.image_angle(), 0);
    site.run();
    EXPECT_EQ(wall.image_angle(), 90) << "the request waited until the wall was chosen";
    EXPECT_THAT(site.texts(), testing::UnorderedElementsAre("Right Click to Drag", "Scaling Enabled"));

    // A tap stretches the chosen wall to 1 + 0.4, but its health follows only at the next pick:
    // 1000 * 1.4 = 1400.
    site.global.xscale = 0.4;
    site.tap_room({900, 900});
    EXPECT_DOUBLE_EQ(wall.scale().x, 1.4);
    EXPECT_EQ(wall.wall_health, 1000);

    site.pick(wall);
    EXPECT_EQ(site.global.dragging, 1);
    EXPECT_EQ(wall.wall_health, 1400);
    site.tap_room({705, 305});
    // The pointer moves off after the drop; a piece still being dragged would follow it.
    site.point_at({100, 100});
    site.run();
    EXPECT_EQ(wall.position(), (Vec2{700, 300}));
    EXPECT_EQ(site.global.dragging, 0);
    EXPECT_FALSE(site.global.barricadeselected);
}

TEST(Piece, ShowsDamageStagesThatNeverGoBackAndFallsWhenSpent) {
    Site site;
    auto& barricade = site.build(kind::metalbarricade);
    barricade.wall_health = 3600;
    site.run(60);
    EXPECT_EQ(barricade.image_index(), 3);
    // Restoring the health must not bring back an earlier damage stage.
    barricade.wall_health = 10000;
    site.run(61);
    EXPECT_EQ(barricade.image_index(), 3);
    barricade.wall_health = 0;
    // The spent piece still stands after 119 frames, at its last image, and goes in the 120th.
    site.run(119);
    EXPECT_EQ(barricade.image_index(), 5);
    site.run();
    EXPECT_EQ(site.count(kind::metalbarricade), 0);
}

TEST(Piece, ThatTheMapProtectsFallsOnlyToASweepWithoutRefund) {
    Site site;
    site.global.thrive = site.global.remove = true;
    site.build(kind::sandbags).allowed = false;
    site.global.spawn = 54;
    // The tap disarms the spawn code but leaves the protected piece standing.
    site.tap_room(spot);
    EXPECT_EQ(site.count(kind::sandbags), 1);
    EXPECT_EQ(site.global.spawn, 0);

    // With dragging set, the stroke from x 400 to 600 sweeps across the piece at 500.
    site.global.dragging = 1;
    site.drag({400, 500}, {600, 500});
    EXPECT_EQ(site.count(kind::sandbags), 0);
    EXPECT_EQ(site.global.credits, 0);
}

TEST(Piece, OfWoodIsLostOutsideTheRoom) {
    Site site;
    for (const Kind kind : {kind::woodplanks, kind::woodfenceright, kind::metalfence})
        site.build(kind).move_to({-50, 0});
    site.run();
    // No metalbarricade was built as such: the one counted is the metalfence, which counts as its
    // kind.
    EXPECT_EQ(site.count(kind::metalbarricade), 1);
    EXPECT_EQ(site.count(kind::metalfence), 1);
}

TEST(Piece, WoodWallsMayOverlap) {
    Site site;
    site.build(kind::woodrotate);
    // Created as loaded, on the very spot of the first wall.
    site.game.world.create({kind::woodrotate, spot, layer::Buildings, Origin::load});
    site.run(2);
    EXPECT_EQ(site.count(kind::woodrotate), 2);
}

TEST(Power, LampsLightAtNightWhileAnyGeneratorRuns) {
    Site site;
    auto& lamp = site.build(kind::lamprotate);
    site.global.night = true;
    site.run(60);
    EXPECT_EQ(lamp.image_index(), 0);

    auto& fixed = site.build(kind::generator, {700, 500});
    auto& built = site.build(kind::generatorrotate, {800, 500});
    fixed.generatorhp = 0;
    site.run(60);
    // The remaining one is the generatorrotate, which counts as a generator too. It keeps the lamp
    // lit and the power-down sound silent.
    EXPECT_EQ(site.count(kind::generator), 1);
    EXPECT_EQ(lamp.image_index(), 1);
    EXPECT_FALSE(site.game.audio.playing(sd_powerdown));

    built.generatorhp = 0;
    site.run(61);
    EXPECT_EQ(site.count(kind::generator), 0);
    EXPECT_TRUE(site.game.audio.playing(sd_powerdown));
    // The lamp goes out at a later check of its own, after the generator is gone and the sound has
    // begun.
    site.run(60);
    EXPECT_EQ(lamp.image_index(), 0);
}

}  // namespace
}  // namespace qx
