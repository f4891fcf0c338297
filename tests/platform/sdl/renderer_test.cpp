#include <gtest/gtest.h>

#include <memory>

#include "model/fonts.h"
#include "model/sprites.h"
#include "platform/sdl/window.h"
#include "runtime/drawing/canvas.h"
#include "runtime/drawing/text_layout.h"

namespace qx::sdl {
namespace {

/// A port of 800 x 400 in a window of 400 x 300: half the size, with bars of 50 above and below.
class RendererTest : public testing::Test {
protected:
    RendererTest() { canvas.begin_frame(camera, background); }

    void render() {
        window.renderer().render(list, {});
        image = window.capture();
    }

    Colour at(Vec2 pixel) const {
        const Uint8* row = static_cast<Uint8*>(image->pixels) + static_cast<std::ptrdiff_t>(pixel.y) * image->pitch;
        const Uint8* rgb = row + 3 * static_cast<std::ptrdiff_t>(pixel.x);
        return Colour::rgb(rgb[0], rgb[1], rgb[2]);
    }
    Colour at_room(Vec2 point) const { return at(letterbox.to_window(camera.to_gui(point))); }

    /// The box around all that has green in it, in GUI pixels.
    Box green_ink() const {
        Box ink{infinity, infinity, -infinity, -infinity};
        for (int pixel = 0; pixel < image->w * image->h; ++pixel) {
            const Vec2 place{static_cast<double>(pixel % image->w), static_cast<double>(pixel / image->w)};
            if (at(place).green() < 128) continue;
            const Vec2 gui = letterbox.to_gui(place + Vec2{0.5, 0.5});
            ink = {std::min(ink.left, gui.x), std::min(ink.top, gui.y), std::max(ink.right, gui.x),
                   std::max(ink.bottom, gui.y)};
        }
        return ink;
    }

    /// Starting a renderer takes long, so the tests share one window.
    struct Shared {
        AssetFolder assets = AssetFolder::beside_executable();
        Window window{assets, Vec2{400, 300}};
    };
    static void SetUpTestSuite() { shared = std::make_unique<Shared>(); }
    static void TearDownTestSuite() { shared.reset(); }
    static inline std::unique_ptr<Shared> shared;

    static constexpr Colour background = Colour::rgb(200, 0, 0);
    const Camera camera{.position = {1000, 2000}, .size = {200, 100}, .port = {800, 400}};
    const Letterbox letterbox = Letterbox::fit(camera.port, {400, 300});
    Window& window = shared->window;
    DrawList list;
    Canvas canvas{list};
    Surface image;
};

TEST_F(RendererTest, ASpriteTurnsCounterclockwiseAndStaysOutOfTheBars) {
    // A frame with no bars first, so that bars left uncleared would show it.
    canvas.begin_frame({.size = {400, 300}, .port = {400, 300}}, Colour::rgb(0, 0, 255));
    render();
    canvas.begin_frame(camera, background);
    canvas.sprite(spr_healthbar, {1100, 2020}, {.scale = {30, 5}, .angle = 45, .colour = Colour::rgb(0, 255, 0)});
    render();
    EXPECT_GT(at_room({1115, 2005}).green(), 150);
    EXPECT_EQ(at_room({1115, 2035}), list.background);
    EXPECT_EQ(at_room({1125, 1995}), colour::black);
}

TEST_F(RendererTest, TextLiesWhereItIsMeasuredAtAnySize) {
    for (const double scale : {0.4, 1.0, 5.0}) {
        canvas.begin_frame(camera, colour::black);
        canvas.begin_gui();
        canvas.text("HHHH", {400, 10}, {.font = Titlebuttons, .scale = {scale, scale}, .align = Align::centre});
        render();
        const Box ink = green_ink();
        EXPECT_NEAR(ink.centre().x, 400, 2) << scale;
        EXPECT_NEAR(ink.width(), text_size("HHHH", Titlebuttons).x * scale, 4 + 6 * scale) << scale;
        // The software renderer rounds each glyph down to whole pixels.
        EXPECT_NEAR(ink.bottom, 10 + Titlebuttons.ascent * scale - 2, 4) << scale;
    }
}

TEST_F(RendererTest, TheVeilIsAsDarkInEveryFrameAndLightsCutHolesInIt) {
    canvas.begin_veil(0.75);
    // A light of half strength, which lights that piled up from frame to frame would outdo.
    canvas.sprite(spr_healthbar, {1050, 2050}, {.scale = {10, 10}, .alpha = 0.5});
    canvas.end_veil();
    for (int frame = 0; frame < 3; ++frame) render();
    for (const Vec2 corner : {Vec2{1000, 2000}, Vec2{1199.5, 2099.5}}) EXPECT_NEAR(at_room(corner).red(), 50, 2);
    EXPECT_NEAR(at_room({1050, 2048}).red(), 150, 2);
    EXPECT_EQ(at_room({1050, 2048}).green(), 0);
}

TEST_F(RendererTest, ShapesDoNotBreakABatchOfSprites) {
    for (int unit = 0; unit < 100; ++unit) {
        canvas.sprite(spr_cop, {1100, 2050});
        canvas.bar({1010, 2010, 1030, 2014}, 50, {.back = colour::grey, .empty = colour::white});
    }
    render();
    EXPECT_EQ(window.renderer().texture_switches(), 1);
    EXPECT_EQ(at_room({1015, 2012}), colour::white);
    EXPECT_EQ(at_room({1025, 2012}), colour::grey);
}

}  // namespace
}  // namespace qx::sdl
