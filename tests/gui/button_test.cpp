/*
 * Tests one Button on its own: the helpers move the pointer, run a frame and then call update by
 * hand, so a button acts only in frames where a test asks it to. The events that update returns
 * and the look it leaves behind are what is checked.
 */
#include "gui/button.h"

#include <gtest/gtest.h>

#include "gui/styles.h"
#include "support/scene.h"

namespace qx {
namespace {

using Event = Button::Event;

struct ButtonTest : testing::Test, Scene {
    static constexpr Vec2 centre{400, 300};
    static constexpr Vec2 elsewhere{900, 900};

    Event point_at(Vec2 at) {
        game.input.move_pointer(at);
        run();
        return button.update(game, centre);
    }
    Event press_at(Vec2 at) {
        game.input.move_pointer(at);
        // The pointer is moved first so that the press begins at this spot and not where the last
        // step left it.
        game.input.press();
        return point_at(at);
    }
    Event release_at(Vec2 at) {
        game.input.release();
        return point_at(at);
    }

    Button button{button_style::item};
};

TEST_F(ButtonTest, TheRectangleIncludesItsEdgePixels) {
    const struct {
        // The edges are half open: around x = 400 the button covers 319 up to but not including
        // 481, and the lower edge at y = 374 is outside as well.
        Vec2 offset;
        bool inside;
    } cases[] = {{{-81, -73}, true}, {{80.9, 73.9}, true}, {{-81.1, 0}, false},
                 {{81, 0}, false},   {{0, -74}, false},    {{0, 74}, false}};
    for (const auto& [offset, inside] : cases) {
        point_at(centre + offset);
        EXPECT_EQ(button.mouse_over, inside) << offset.x << ", " << offset.y;
    }
}

TEST_F(ButtonTest, AReleaseCountsOnlyIfThePointerStayedSinceThePress) {
    EXPECT_EQ(press_at(centre), Event::press);
    EXPECT_EQ(release_at(centre), Event::release);
    EXPECT_EQ(button.look(), Button::pressed);

    press_at(centre);
    // Leaving once spoils the press for good; coming back before the release does not mend it.
    point_at(elsewhere);
    point_at(centre);
    EXPECT_EQ(release_at(centre), Event::none);
    EXPECT_EQ(button.look(), Button::hovered);
}

TEST_F(ButtonTest, AHoverKeepsTapsFromTheMapUntilItsDelayHasPassed) {
    create(kind::maingame);
    button.style = button.style.with_delay(0);
    point_at(centre);
    EXPECT_TRUE(global.Placeobject);

    button.style = button.style.with_delay(10);
    for (int frame = 0; frame < 40; ++frame) point_at(centre);
    // No update runs during this wait. The 40 hovered frames are longer than the delay, so getting
    // 10 here shows that the delay counts from the last hover and not from the first.
    EXPECT_EQ(run_until([&] { return global.Placeobject; }, 20), 10);
}

}  // namespace
}  // namespace qx
