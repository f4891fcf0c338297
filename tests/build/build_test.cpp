/*
 * Tests the build menu by tapping it at fixed screen positions and reading what the taps change:
 * the spawn code, credits, category, angle and scale. One table of pages drives the palette tests
 * both in free play and with thrive set. The preview test goes round the menu: it sets the spawn
 * code itself for each row of spawn_codes and compares the preview with the piece built.
 */
#include <gtest/gtest.h>

#include "model/spawn_codes.h"
#include "runtime/drawing/draw_list.h"
#include "runtime/rooms/room_plan.h"
#include "support/menu_scene.h"

namespace qx {
namespace {

constexpr Vec2 turn_left{145, 975}, turn_right{145, 805};
constexpr Vec2 wider{1710, 770}, taller{1825, 770}, narrower{1710, 885}, lower{1825, 885}, reset{1710, 1000};

struct Offer {
    int column, code, price;
};

// A tab can have another number when thrive is set. A roduza_tab of 0 means that the page is left
// out there, and a sub_tab of 0 that there is none to open.
struct Page {
    int tab, roduza_tab, sub_tab;
    std::vector<Offer> offers;

    // Reads thrive when called, so a test must set it first.
    void open(MenuScene& scene) const {
        scene.open({scene.global.thrive ? roduza_tab : tab});
        if (sub_tab != 0) scene.open({sub_tab});
    }
};

const Page pages[] = {
    {1, 1, 1, {{1, 59, 20}, {2, 53, 40}, {3, 54, 50}, {4, 51, 80}, {5, 58, 70}, {6, 52, 100}}},
    {1, 1, 2, {{1, 1000, 2}, {2, 1005, 3}, {3, 1004, 10}, {4, 1001, 6}, {5, 1002, 15}, {6, 1003, 20}}},
    {1, 1, 3, {{1, 700, 100}}},
    {2, 3, 0, {{1, 604, 3000}, {2, 602, 500}}},
    {3, 0, 1, {{1, 204, 0}, {2, 205, 0}, {3, 202, 0}, {4, 203, 0}, {5, 200, 0}, {6, 201, 0}}},
    {4, 2, 0, {{1, 600, 10}, {3, 601, 5}, {4, 603, 10}}},
};

constexpr int material_generator = 604;

TEST(BuildPalette, InFreePlayItemsWorkOnlyDuringTheUnlockAndCostNothing) {
    for (const Page& page : pages) {
        MenuScene scene(hud_page::build);
        page.open(scene);
        for (const bool unlocked : {false, true}) {
            scene.global.allow = unlocked;
            for (const Offer& offer : page.offers) {
                const bool works = unlocked && offer.code != material_generator;
                EXPECT_EQ(scene.code_of_press(scene.item(offer.column)), works ? offer.code : 0);
                // Codes from 1000 up are chosen without starting a drag.
                EXPECT_EQ(scene.global.dragging, works && offer.code < 1000) << offer.code;
            }
        }
        EXPECT_EQ(scene.global.credits, 0);
    }
}

TEST(BuildPalette, InRoduzaAPressTakesThePriceOrDoesNothing) {
    for (const Page& page : pages) {
        if (page.roduza_tab == 0) continue;
        MenuScene scene(hud_page::build);
        scene.global.thrive = true;
        EXPECT_FALSE(scene.says("Floor Tiles") || scene.says("Reset Scale"));
        page.open(scene);
        for (const Offer& offer : page.offers) {
            // One short of the price must be refused and the exact price accepted: at a price of
            // 20, a press with 19 credits yields code 0, and one with 20 yields the code and
            // leaves nothing.
            scene.global.credits = offer.price - 1;
            EXPECT_EQ(scene.code_of_press(scene.item(offer.column)), 0);
            EXPECT_TRUE(scene.says("$" + std::to_string(offer.price)));

            scene.global.credits += 1;
            EXPECT_EQ(scene.code_of_press(scene.item(offer.column)), offer.code);
            EXPECT_EQ(scene.global.credits, 0) << offer.code;
        }
    }
}

TEST(BuildPalette, OnlyTheFirstCarpetAsksForTheVideoWhileLocked) {
    MenuScene scene(hud_page::build);
    scene.open({3, 1});
    scene.tap(scene.item(2));
    EXPECT_TRUE(scene.host.dialogs.empty());
    scene.tap(scene.item(1));
    EXPECT_EQ(scene.host.dialogs, std::vector<std::string>{"Ad Still loading, try again soon"});
}

TEST(BuildPalette, TheSpareBarricadesTabAndBackDoNotCoverEachOther) {
    MenuScene scene(hud_page::build);
    scene.open({1});
    EXPECT_EQ(scene.global.category, 0);
    // Nine pixels separate this tap from the one at 1311 below, which does change the category.
    scene.tap({1320, 781});
    EXPECT_EQ(scene.global.category, 0);
    scene.run(5);

    scene.open({1});
    scene.tap({1311, 781});
    scene.run(5);
    EXPECT_EQ(scene.global.category, 1);
}

TEST(BuildTools, TheAngleWrapsBothWays) {
    MenuScene scene(hud_page::build);
    // From 0, two right turns of 90 give 270 and 180, and two left turns give 270 and 0, so the
    // angle neither goes negative nor reaches 360.
    for (const auto& [arrow, angle] :
         {std::pair{turn_right, 270}, {turn_right, 180}, {turn_left, 270}, {turn_left, 0}}) {
        scene.tap(arrow);
        EXPECT_EQ(scene.global.theangle, angle);
    }
}

TEST(BuildTools, TheScaleStepsAtTheReleaseAndWithinItsBounds) {
    MenuScene scene(hud_page::build);
    const auto after = [&](Vec2 tool, int taps) {
        while (taps-- > 0) scene.tap(tool);
        return Vec2{scene.global.xscale, scene.global.yscale};
    };
    // Pressing the button and letting go elsewhere must not count, which is why x is still 0 in
    // the next check.
    scene.drag(wider, MenuScene::open_ground);
    // In steps of 0.2 four taps would reach -0.8, but the lower bound is -0.6; likewise 51 taps
    // end at 10 and not at 10.2.
    EXPECT_EQ(after(lower, 4), (Vec2{0, -0.6}));
    EXPECT_EQ(after(wider, 51), (Vec2{10, -0.6}));
    EXPECT_EQ(after(narrower, 1), (Vec2{9.8, -0.6}));
    EXPECT_EQ(after(taller, 4), (Vec2{9.8, 0.2}));
    EXPECT_EQ(after(reset, 1), Vec2{});
}

std::vector<SpriteDraw> world_sprites(const Scene& scene) {
    DrawList list;
    scene.game.draw(list);
    std::vector<SpriteDraw> sprites;
    for (const Draw& draw : list.world) {
        if (const auto* sprite = std::get_if<SpriteDraw>(&draw)) sprites.push_back(*sprite);
    }
    return sprites;
}

bool look_alike(const SpriteDraw& a, const SpriteDraw& b) {
    return a.sprite == b.sprite && a.x == b.x && a.y == b.y && a.angle == b.angle &&
           std::abs(a.scale_x - b.scale_x) < 1e-5 && std::abs(a.scale_y - b.scale_y) < 1e-5;
}

TEST(BuildPreview, ShowsEachPieceAsAndWhereTheReleaseBuildsIt) {
    for (const SpawnCode& row : spawn_codes()) {
        SCOPED_TRACE(row.code);
        Scene scene;
        // The material generator shows only in the camp.
        scene.game.enter(rm_camp, {.size = {3000, 3000}});
        scene.create(kind::overlaybuild);
        scene.game.input.move_pointer({600, 400});
        scene.run();
        scene.global.spawn = row.code;
        scene.global.theangle = 90;
        // Unequal scales, so that swapped axes would show.
        scene.global.xscale = 0.4;
        scene.global.yscale = 0.2;

        const auto preview = world_sprites(scene);
        ASSERT_EQ(preview.size(), row.paths.release ? 1 : 0);
        if (preview.empty()) continue;

        // Takes the preview away, which could otherwise match itself in the next drawing.
        scene.global.spawn = 0;
        // The pointer is at {600, 400}, so the preview is held to a place five pixels up and to
        // the left of it.
        scene.create(row.kind, {595, 395});
        const auto as_previewed = [&](const SpriteDraw& built) { return look_alike(built, preview.front()); };
        EXPECT_TRUE(std::ranges::any_of(world_sprites(scene), as_previewed));
    }
}

}  // namespace
}  // namespace qx
