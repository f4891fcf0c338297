/*
 * Checks what the canvas puts into its draw list: which sprites are kept, in what order labels
 * come and which animation frame is shown. The particles and the number helpers are tested here as
 * well, without a canvas.
 */
#include "runtime/drawing/canvas.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/drawing/draw_list.h"
#include "runtime/drawing/particles.h"
#include "runtime/numbers.h"
#include "runtime/random.h"

namespace qx {
namespace {

// The origin is in the middle of the left edge, so the beam reaches 100 to one side of its
// position and nothing to the other.
constexpr Sprite beam{.size = {100, 10}, .origin = {0, 5}, .frames = 4};
constexpr Font letters{};

class CanvasTest : public testing::Test {
protected:
    // The view covers 1000 to 1400 across and 1000 to 1200 down.
    CanvasTest() { canvas.begin_frame({.position = {1000, 1000}, .size = {400, 200}}, colour::black); }

    DrawList list;
    Canvas canvas{list};
};

TEST_F(CanvasTest, KeepsWhatReachesIntoTheViewOfEachPass) {
    // Both positions lie outside the view, but the beams reach in: mirrored and doubled, this one
    // runs left from 1590 to 1390, and the next runs up from 1290 to 1190.
    canvas.sprite(beam, {1590, 1100}, {.scale = {-2, 1}});
    canvas.sprite(beam, {1200, 1290}, {.angle = 90});
    EXPECT_EQ(list.world.size(), 2);
    canvas.sprite(beam, {10, 10});
    EXPECT_EQ(list.world.size(), 2);
    canvas.begin_gui();
    // The same point that was dropped from the world pass is visible here, since the GUI has
    // coordinates of its own.
    canvas.sprite(beam, {10, 10});
    EXPECT_EQ(list.gui.size(), 1);
}

TEST_F(CanvasTest, LabelsLieOverTheirOwnLayerAndUnderTheNext) {
    const TextStyle style{.font = letters};
    canvas.label("Ann", {1100, 1100}, style);
    canvas.sprite(beam, {1100, 1100});
    canvas.end_layer();
    canvas.sprite(beam, {1100, 1100});
    canvas.end_layer();
    // The label was asked for first, yet it is held back until its layer ends: sprite, text, then
    // the sprite of the next layer.
    ASSERT_EQ(list.world.size(), 3);
    EXPECT_TRUE(std::holds_alternative<TextDraw>(list.world[1]));
}

TEST_F(CanvasTest, FramesWrapBothWays) {
    // With 4 frames, -0.5 wraps to 3.5 and shows 3, and -9 is 3 after adding 12. The large value
    // is beyond the range of an int, and infinity has no remainder, so it must fall back to 0.
    for (const auto& [frame, shown] : {std::pair{3.9, 3}, {4, 0}, {-0.5, 3}, {-9, 3}, {1e15 + 2, 2}, {infinity, 0}}) {
        canvas.sprite(beam, {1100, 1100}, {.frame = frame});
        EXPECT_EQ(std::get<SpriteDraw>(list.world.back()).frame, shown) << frame;
    }
}

TEST(Particles, EveryDropSplashesAndAllFadeAway) {
    Particles particles;
    Random random(1);
    for (int drop = 0; drop < 500; ++drop) particles.rain_drop({}, random);
    for (int frame = 0; frame < 59; ++frame) particles.update();
    // No drop may vanish before it has left its splash, so there is still one particle for each.
    EXPECT_EQ(particles.count(), 500);
    particles.smoke(beam, {}, EffectSize::small, colour::grey, random);
    particles.cloud(beam, {}, EffectSize::large, colour::grey, random);
    for (int frame = 0; frame < 200; ++frame) particles.update();
    EXPECT_EQ(particles.count(), 0);
}

TEST(Numbers, PrintWholeOrWithTwoDecimals) {
    // Rounding noise must not bring out decimals, nor a minus sign before nought.
    for (const auto& [value, text] : {std::pair{12.0, "12"},
                                      {0.5, "0.50"},
                                      {-1.256, "-1.26"},
                                      {0.1 + 0.2 + 0.7 + 1e-12, "1"},
                                      {-1e-12, "0"},
                                      {1e12, "1000000000000"}}) {
        EXPECT_EQ(to_text(value), text);
    }
}

TEST(Numbers, SixteenNotchesAreExactlyOne) {
    double zoom = 0.2;
    // Adding 0.05 over and over gathers binary rounding errors, so the sum need not be exactly 1.
    // The comparison has to tolerate that and the snapping has to remove it.
    for (int notch = 0; notch < 16; ++notch) zoom += 0.05;
    EXPECT_FALSE(above(zoom, 1));
    EXPECT_EQ(snapped(zoom), 1);
}

TEST(Numbers, JustBelowIsTheNextNumberTowardsNought) {
    for (const double value :
         {0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(), 1e-300, 0.5, 1.0, 90000.0,
          std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity()}) {
        // Comparing bits tells 0.0 from -0.0, which == would take for equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(just_below(value)),
                  std::bit_cast<std::uint64_t>(std::nextafter(value, 0.0)))
            << value;
    }
}

}  // namespace
}  // namespace qx
