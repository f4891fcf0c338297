/*
 * Checks ground geometry by sampling it. Fills and strokes go through tessellate, and paint_at
 * then finds the triangles over a chosen point and blends their corners' values there.
 * expect_one_coat demands exactly one such triangle, so gaps and overlaps both fail, and compares
 * the pattern position and alpha with values worked out by hand. The last test instead draws a
 * whole Ground through a Canvas and looks at what reached the DrawList.
 */
#include "runtime/rooms/ground.h"

#include <gtest/gtest.h>

#include <random>

#include "runtime/drawing/canvas.h"
#include "runtime/drawing/draw_list.h"

namespace qx {
namespace {

constexpr Sprite paving{.size = {32, 16}, .origin = {16, 8}, .tiles = true};

double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// What each triangle over the point shows there.
std::vector<MeshVertex> paint_at(const std::vector<Mesh>& meshes, Vec2 point) {
    std::vector<MeshVertex> coats;
    for (const Mesh& mesh : meshes) {
        for (auto at = mesh.vertices.begin(); at != mesh.vertices.end(); at += 3) {
            // Twice the triangle's signed area. Dividing by it cancels the sign of the winding, so
            // triangles running either way give positive weights inside.
            const double area = cross(at[1].position - at[0].position, at[2].position - at[0].position);
            const double a = cross(at[1].position - point, at[2].position - point) / area;
            const double b = cross(at[2].position - point, at[0].position - point) / area;
            const double c = 1 - a - b;
            // A zero weight still counts, so a point right on an edge shared by two triangles
            // yields two coats. Sample points have to keep off such seams.
            if (a < 0 || b < 0 || c < 0) continue;
            coats.push_back({.uv = at[0].uv * a + at[1].uv * b + at[2].uv * c,
                             .alpha = static_cast<float>(at[0].alpha * a + at[1].alpha * b + at[2].alpha * c)});
        }
    }
    return coats;
}

void expect_one_coat(const std::vector<Mesh>& meshes, Vec2 point, Vec2 in_pattern, double alpha = 1) {
    SCOPED_TRACE(testing::Message() << "at " << point.x << ", " << point.y);
    const auto coats = paint_at(meshes, point);
    ASSERT_EQ(coats.size(), 1U);
    // in_pattern is in pixels and may lie many repeats along; only the fraction is compared. For
    // example 121 / 32 = 3.78125 must show as 0.78125.
    const Vec2 repeats{in_pattern.x / paving.size.x, in_pattern.y / paving.size.y};
    EXPECT_NEAR(coats[0].uv.x, repeats.x - std::floor(repeats.x), 1e-6);
    EXPECT_NEAR(coats[0].uv.y, repeats.y - std::floor(repeats.y), 1e-6);
    EXPECT_NEAR(coats[0].alpha, alpha, 1e-4);
}

bool encloses(const std::vector<Vec2>& outline, Vec2 point) {
    bool inside = false;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        // Counts the edges that cross the point's height at a larger x; an odd number means
        // inside. Comparing both ends with the same strict > lets a corner at that very height
        // count for one of its two edges, not both.
        if ((from.y > point.y) != (to.y > point.y) && (cross(to - from, point - from) > 0) == (to.y > from.y)) {
            inside = !inside;
        }
        from = to;
    }
    return inside;
}

TEST(Ground, AFillCoversItsPolygonExactlyOnceWithAnUnbrokenPattern) {
    std::mt19937 random(1);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    for (int round = 0; round < 20; ++round) {
        // Jagged stars; every other one has its corners on a grid that the tiles' edges share.
        const bool on_grid = round % 2 == 0;
        GroundFill fill{.paint = {paving, {.angle = on_grid ? 0 : between(0, 360)}}};
        for (int degrees = 0; degrees < 360; degrees += 15) {
            // Headings rise steadily and only the distance varies, so the star does not cross
            // itself before any rounding to the grid.
            const Vec2 at = heading(degrees) * between(20, 90);
            fill.outline.push_back(on_grid ? Vec2{4 * std::round(at.x / 4), 4 * std::round(at.y / 4)} : at);
        }
        const auto meshes = tessellate(fill);
        for (int sample = 0; sample < 200; ++sample) {
            const Vec2 point{between(-90, 90), between(-90, 90)};
            if (encloses(fill.outline, point)) {
                // Turning the point back by the fill's angle gives its place in the pattern, which
                // is anchored at the world's origin rather than at the outline.
                expect_one_coat(meshes, point, turned(point, heading(-fill.paint.style.angle)));
            } else {
                EXPECT_TRUE(paint_at(meshes, point).empty());
            }
        }
    }
}

TEST(Ground, AFeatherFadesOutwardWhicheverWayTheOutlineRuns) {
    GroundFill fill{{{0, 0}, {100, 0}, {100, 50}, {0, 50}}, {paving, {.alpha = 0.5}, 10}};
    for (int way = 0; way < 2; ++way, std::ranges::reverse(fill.outline)) {
        const auto meshes = tessellate(fill);
        // The fade lies wholly outside: 2 past the edge leaves 0.5 * (1 - 2 / 10) = 0.4. Beyond a
        // corner the larger offset decides, so {-3, -7} gives 0.5 * (1 - 7 / 10) = 0.15.
        for (const auto& [point, alpha] : {std::pair{Vec2{97, 21}, 0.5}, {{102, 21}, 0.4}, {{-3, -7}, 0.15}}) {
            expect_one_coat(meshes, point, point, alpha);
        }
        EXPECT_TRUE(paint_at(meshes, {111, 21}).empty());
    }
}

TEST(Ground, AStrokeCarriesItsSpriteRoundEveryBendOfARing) {
    // The repeated corner {100, 0} makes a side of no length, which must not disturb the joint or
    // the pattern.
    const auto meshes =
        tessellate(GroundStroke{{{0, 0}, {100, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 0}}, 10, {paving}});
    expect_one_coat(meshes, {41, 3}, {41, 8 + 3});
    expect_one_coat(meshes, {97, 21}, {100 + 21, 8 + 3});
    expect_one_coat(meshes, {103, -4}, {103, 8 - 4});
    // Belongs to the last side, carried 3 beyond the ring's full length of 320. That length is
    // exactly ten repeats, so the pattern closes unstretched.
    expect_one_coat(meshes, {-4, -3}, {320 + 3, 8 - 4});
    EXPECT_TRUE(paint_at(meshes, {41, 6}).empty());

    const auto uneven = tessellate(GroundStroke{{{0, 0}, {50, 0}, {50, 25}, {0, 25}, {0, 0}}, 10, {paving}});
    // A ring 150 long holds 4.69 repeats, which become 5 so that the ends meet. The point lies 50
    // + 25 + 50 + 10 = 135 along, hence 4.5 repeats in.
    expect_one_coat(uneven, {0, 15}, {135.0 / 150 * 5 * 32, 8});
}

TEST(Ground, DrawsOnlyWhatIsInViewFromTheBottomUp) {
    Ground ground;
    ground.add(GroundFill{{{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}}, {paving}});
    // Its position is left of the view, but at double size it reaches from 558 to 622 and so
    // shows.
    ground.add(GroundDecal{paving, {590, 650}, {.scale = {2, 2}}});
    ground.add(GroundDecal{paving, {2000, 650}});
    ground.add(GroundStroke{{{0, 650}, {3000, 650}}, 4});

    DrawList list;
    Canvas canvas(list);
    canvas.begin_frame({.position = {600, 600}, .size = {100, 100}}, colour::black);
    ground.draw(canvas, canvas.view());

    ASSERT_EQ(list.world.size(), 3U);
    EXPECT_EQ(std::get<MeshDraw>(list.world[0]).mesh->sprite, SpriteId(paving));
    EXPECT_EQ(std::get<SpriteDraw>(list.world[1]).x, 590);
    EXPECT_FALSE(std::get<MeshDraw>(list.world[2]).mesh->sprite);
}

}  // namespace
}  // namespace qx
