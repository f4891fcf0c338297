/*
 * Changes some globals, then applies a map start and a title reset in turn. The map start turns
 * peacemode back on and fits the anchors to the 1280 by 800 size, credits last until the title
 * reset, and screenchange outlives both.
 */
#include "model/globals.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(Globals, AMapStartResetsTheWorldAndFitsTheAnchorsButKeepsProgress) {
    Globals global;
    global.peacemode = false;
    global.credits = 75;
    global.screenchange = 1;

    global.reset_for_map({1280, 800});

    EXPECT_TRUE(global.peacemode);
    EXPECT_EQ(global.y2, 692);
    EXPECT_EQ(global.tooltipx, 680);
    EXPECT_EQ(global.tooltipy9, 280);
    EXPECT_EQ(global.credits, 75);

    global.reset_for_title();

    EXPECT_EQ(global.credits, 0);
    EXPECT_EQ(global.screenchange, 1);
}

}  // namespace
}  // namespace qx
