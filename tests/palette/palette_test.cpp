/*
 * Drives the units palette as a player would, by pressing tabs, sub-tabs and items, and checks
 * what each press arms, draws or lets through. The page table is shared by two tests: one presses
 * each listed item both locked and unlocked, the other hovers over the columns and measures the
 * texts. The remaining tests cover presses that could hit two buttons at once, the page number
 * carried between menus, locked items, the store slot, the tutorial and the thrive mode.
 */
#include <gtest/gtest.h>

#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/drawing/draw_list.h"
#include "runtime/drawing/text_layout.h"
#include "support/menu_scene.h"

namespace qx {
namespace {

// Back and previous share a column, and the eighth item of a full page lies there too, so a press
// must act for just the button that was showing.
constexpr int previous = 8, next = 9, back = 8;

// One page of the palette. Codes are listed by column from the left, with 0 for a button that arms
// nothing even when unlocked, and free_codes names those that work while locked.
struct Page {
    const char* name;
    int tab;
    int sub_tab;
    int number;
    std::vector<int> codes{};
    std::vector<int> free_codes{};

    // Pages count from 1, so page 1 needs no press of the next button and page 3 needs two.
    void open(MenuScene& scene) const {
        scene.open({tab, sub_tab});
        for (int page = 1; page < number; ++page) scene.tap(scene.item(next));
    }
};

// A new or moved item must be entered here in its column, or the tests below will expect the wrong
// code.
const Page pages[] = {
    {"zombies", 1, 2, 1, {1, 2, 3, 7, 5, 4, 6, 9}, {1}},
    {"more zombies", 1, 2, 2, {10, 500, 501, 8, 502}},
    {"humans", 1, 1, 1, {11, 111, 112, 12, 113, 13, 19, 14}, {11, 111, 112, 12, 113, 13}},
    {"more humans", 1, 1, 2, {18, 17, 16, 15, 20}},
    {"raiders", 1, 3, 1, {21, 23, 0}},
    {"cars", 2, 1, 1, {31, 34, 33, 36, 32, 37, 22}},
    {"beyond the cars", 2, 1, 2, {0, 0}},
    {"aircraft, on any page", 2, 2, 3, {35, 38}},
    {"emplacements", 2, 3, 1, {55, 56, 57}},
    {"bombs", 3, 1, 1, {42, 43, 44, 41, 45}, {41}},
    {"infection", 3, 2, 1, {0, 0}},
    {"human settings", 4, 1, 1},
    {"zombie settings", 4, 2, 1},
    {"game settings", 4, 3, 1},
    {"civil heroes", 5, 1, 1, {81, 82, 84, 83}},
    {"zombie heroes", 5, 2, 1, {85}},
};

TEST(Palette, EveryItemArmsItsCodeUnlessItIsLocked) {
    for (const Page& page : pages) {
        MenuScene scene(hud_page::units);
        page.open(scene);
        for (const bool unlocked : {false, true}) {
            scene.global.allow = unlocked;
            int column = 0;
            for (const int code : page.codes) {
                // A locked item must give 0 instead of its code. On the first page of zombies, for
                // example, code 1 works either way and code 2 only when unlocked.
                const bool works = unlocked || std::ranges::count(page.free_codes, code) > 0;
                EXPECT_EQ(scene.code_of_press(scene.item(++column)), works ? code : 0)
                    << page.name << ", column " << column << (unlocked ? ", unlocked" : ", locked");
            }
        }
        // Neither locked nor unlocked items may open a link when pressed.
        EXPECT_TRUE(scene.host.links.empty()) << page.name;
    }
}

/// Checks each text of a palette button against the panel or the face on which it starts.
void expect_texts_to_fit(const MenuScene& scene) {
    DrawList list;
    Canvas canvas(list);
    canvas.begin_frame(scene.game.camera, {});
    canvas.begin_gui();
    // This relies on the palette's kinds being numbered in one run from unitscategory to
    // hordemode, with an instance of each in the scene. A button kind declared outside that run
    // would go unmeasured.
    for (auto index = index_of(kind::unitscategory); index <= index_of(kind::hordemode); ++index) {
        scene.first(static_cast<Kind>(index))->on_draw_gui(canvas);
    }

    // These hold the latest face and panel drawn so far. A text is judged against them, so the
    // loop must keep the drawing order, in which a button's background comes before its words.
    Box face, panel;
    for (const Draw& draw : list.gui) {
        if (const auto* drawn = std::get_if<SpriteDraw>(&draw)) {
            const Vec2 size{drawn->sprite->size.x * drawn->scale_x, drawn->sprite->size.y * drawn->scale_y};
            // The position is taken as the sprite's centre, so half the scaled size reaches to
            // each edge.
            const Box box = Box::around({drawn->x, drawn->y}, size / 2);
            if (drawn->sprite->name.starts_with("spr_menubutton")) face = box;
            if (drawn->sprite == spr_tooltip) panel = box;
            continue;
        }
        const auto& [words, at, style] = list.texts[std::get<TextDraw>(draw).index];
        const Vec2 unscaled = text_size(words, *style.font);
        const Vec2 size{unscaled.x * style.scale.x, unscaled.y * style.scale.y};
        const Vec2 corner = at + aligned_corner(size, style.align, style.valign);
        // Where the text starts decides its ground: inside the panel it is a tooltip, otherwise a
        // label on the face.
        const Box& ground = panel.contains(at) ? panel : face;
        EXPECT_TRUE(ground.contains(corner) && ground.contains(corner + size)) << words;
    }
}

TEST(Palette, EveryLabelFitsItsButtonAndEveryTooltipItsPanel) {
    expect_texts_to_fit(MenuScene(hud_page::units));
    for (const Page& page : pages) {
        MenuScene scene(hud_page::units);
        // A locked item shows no tooltip, so without this there would be nothing to measure for
        // most items.
        scene.global.allow = true;
        page.open(scene);
        for (int column = 1; column <= 8; ++column) {
            scene.hover(scene.item(column));
            expect_texts_to_fit(scene);
        }
    }
}

TEST(Palette, APressDoesNotReachTheButtonThatItUncovers) {
    MenuScene scene(hud_page::units);
    scene.global.allow = true;
    scene.open({1});
    // The press that opened the menu must not also choose the sub-tab that appears under the
    // pointer.
    EXPECT_EQ(scene.global.category, 0);

    scene.open({2});
    scene.tap(scene.item(next));
    // Going back to page 1 uncovers its eighth item, code 9, right under the pointer. The press
    // must turn the page and arm nothing.
    EXPECT_EQ(scene.code_of_press(scene.item(previous)), 0);
    EXPECT_EQ(scene.global.page, 1);
}

TEST(Palette, AnItemPlacesOnTheMapButNotUnderItselfAndStaysArmedAfterBack) {
    MenuScene scene(hud_page::units);
    Instance& cop = scene.create(kind::cop, {2500, 2500});
    cop.selected = 1;
    scene.open({1, 1});
    // Opening menus leaves a selected unit alone, while arming an item, below, deselects it.
    EXPECT_EQ(cop.selected, 1);

    scene.tap(scene.item(1));
    EXPECT_EQ(cop.selected, 0);
    scene.open({back});
    EXPECT_TRUE(scene.says("God Powers"));
    // Neither the press on the item nor the one on back may place a civilian on the ground behind
    // the buttons.
    EXPECT_EQ(scene.count(kind::civilian), 0);

    scene.hover(MenuScene::open_ground);
    scene.tap(MenuScene::open_ground);
    EXPECT_EQ(scene.count(kind::civilian), 1);
}

TEST(Palette, ThePageIsCarriedIntoOtherMenusUntilASubTabRewindsIt) {
    MenuScene scene(hud_page::units);
    scene.open({1, 1});
    scene.tap(scene.item(next));
    scene.open({5});
    // The second page is still in force, so the heroes that belong to the first are not listed.
    EXPECT_TRUE(scene.says("Next    2"));
    EXPECT_FALSE(scene.says("Jack"));

    // Choosing a sub-tab goes back to page 1, which brings Jack into view and removes the way to a
    // previous page.
    scene.open({1});
    EXPECT_TRUE(scene.says("Jack"));
    EXPECT_FALSE(scene.says("Previous"));
}

TEST(Palette, ALockedItemHasNoTooltipAndLetsTapsThrough) {
    MenuScene scene(hud_page::units);
    scene.global.allow = true;
    scene.open({1, 2});
    // Code 1 is armed first, as it is free and stays usable after the lock returns.
    scene.tap(scene.item(1));
    scene.hover(scene.item(6));
    EXPECT_TRUE(scene.says("Creates a Hellhound"));
    EXPECT_FALSE(scene.draws(spr_menubuttonselectfreemium));

    scene.global.allow = false;
    scene.run(3);
    EXPECT_FALSE(scene.draws(spr_tooltip));
    EXPECT_TRUE(scene.draws(spr_menubuttonselectfreemium));
    scene.tap(scene.item(6));
    // The tap goes through the locked button to the map, where the armed code places its one
    // zombie.
    EXPECT_EQ(scene.count(kind::zombie), 1);
}

TEST(Palette, TheStoreSlotStandsClearOfTheOtherButtons) {
    MenuScene scene(hud_page::units);
    scene.open({1, 1});
    // These points lie close around the store slot but outside it, so none may open the link.
    for (const Vec2 point : {Vec2{1700, 982}, Vec2{1600, 982}, Vec2{1600, 775}}) scene.tap(point);
    EXPECT_TRUE(scene.host.links.empty());

    scene.global.spawn = 1;
    // A tap in the slot itself opens one link and also disarms the current code.
    scene.tap({1660, 765});
    EXPECT_EQ(scene.host.links.size(), 1U);
    EXPECT_EQ(scene.global.spawn, 0);
}

TEST(Palette, TheTutorialMovesOnOnlyAtTheButtonThatItWaitsFor) {
    MenuScene scene(hud_page::units);
    scene.global.allow = true;
    scene.global.tutorial = 4;
    scene.open({1, 1});
    // The third item is not the one awaited: the count stays at 6 until the second is pressed.
    scene.tap(scene.item(3));
    EXPECT_EQ(scene.global.tutorial, 6);
    scene.tap(scene.item(2));
    EXPECT_EQ(scene.global.tutorial, 7);

    scene.global.tutorial = 10;
    scene.open({2});
    // Here the first column is pressed on page 2, where it must not count. The same column on page
    // 1 then moves the tutorial on.
    for (const int column : {next, 1, previous}) scene.tap(scene.item(column));
    EXPECT_EQ(scene.global.tutorial, 11);
    scene.tap(scene.item(1));
    EXPECT_EQ(scene.global.tutorial, 12);
}

TEST(Palette, RoduzaOffersUnitsOnlyInDebugModeAndNeverRaiders) {
    MenuScene scene(hud_page::units);
    scene.global.thrive = true;
    EXPECT_FALSE(scene.says("Units") || scene.says("Heroes") || scene.says("God Powers"));

    // Debug mode brings the unit menu back, but its raiders stay hidden.
    scene.global.debug = true;
    scene.open({1});
    EXPECT_TRUE(scene.says("Zombies"));
    EXPECT_FALSE(scene.says("Raiders"));
}

}  // namespace
}  // namespace qx
