#include "runtime/drawing/tile_cutter.h"

namespace qx {
namespace {

using Polygon = TileCutter::Polygon;
using Axis = double Vec2::*;

constexpr double chunk_side = 256;

/// The point of an edge at which `uv` has this value along the axis. It is the same from either end, to the last bit,
/// so that no crack opens between two polygons that share the edge.
MeshVertex crossing(MeshVertex from, MeshVertex to, Axis axis, double value) {
    if (from.uv.*axis > to.uv.*axis) std::swap(from, to);
    const double share = (value - from.uv.*axis) / (to.uv.*axis - from.uv.*axis);
    if (share >= 1) return to;
    from.position += (to.position - from.position) * share;
    from.uv += (to.uv - from.uv) * share;
    from.uv.*axis = value;
    from.alpha += (to.alpha - from.alpha) * static_cast<float>(share);
    return from;
}

/// Calls `visit` with each strip of the polygon that lies between two whole values of the axis, and the lower value.
/// Where a concave polygon falls apart, the strip's pieces stay joined by edges that enclose nothing.
template <class Visit>
void for_each_strip(Polygon rest, Axis axis, Visit visit) {
    const auto along = [axis](const MeshVertex& corner) { return corner.uv.*axis; };
    const double end = along(std::ranges::max(rest, {}, along));
    for (auto low = static_cast<int>(std::floor(along(std::ranges::min(rest, {}, along)))); low < end; ++low) {
        const double cut = low + 1;
        Polygon strip;
        Polygon beyond;
        for (std::size_t index = 0; index < rest.size(); ++index) {
            const MeshVertex& from = rest[index];
            const MeshVertex& to = rest[(index + 1) % rest.size()];
            (along(from) <= cut ? strip : beyond).push_back(from);
            if ((along(from) <= cut) != (along(to) <= cut)) {
                strip.push_back(crossing(from, to, axis, cut));
                beyond.push_back(strip.back());
            }
        }
        if (!strip.empty()) visit(strip, low);
        rest = std::move(beyond);
    }
}

/// An edge's piece within a band of `uv.y`.
struct Side {
    MeshVertex top;
    MeshVertex bottom;
};

/// From left to right, so that each pair encloses a trapezium of the polygon. No corner may lie inside the band.
std::vector<Side> sides_within(const Polygon& polygon, double top, double bottom) {
    std::vector<Side> sides;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const MeshVertex& from = polygon[index];
        const MeshVertex& to = polygon[(index + 1) % polygon.size()];
        if ((from.uv.y <= top) == (to.uv.y <= top)) continue;
        sides.push_back({crossing(from, to, &Vec2::y, top), crossing(from, to, &Vec2::y, bottom)});
    }
    std::ranges::sort(sides, {}, [](const Side& side) { return side.top.uv.x + side.bottom.uv.x; });
    return sides;
}

/// Three corners to a triangle, from any polygon.
Polygon trapezia(const Polygon& polygon) {
    std::vector<double> heights;
    for (const MeshVertex& corner : polygon) heights.push_back(corner.uv.y);
    std::ranges::sort(heights);
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());

    Polygon triangles;
    for (std::size_t band = 1; band < heights.size(); ++band) {
        const std::vector<Side> sides = sides_within(polygon, heights[band - 1], heights[band]);
        for (std::size_t index = 1; index < sides.size(); index += 2) {
            const Side& left = sides[index - 1];
            const Side& right = sides[index];
            triangles.insert(triangles.end(), {left.top, right.top, right.bottom, left.top, right.bottom, left.bottom});
        }
    }
    return triangles;
}

/// 1 or -1 by the way the triangle winds; 0 if it has no area.
int winding(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    constexpr double least = 1e-9;
    const Vec2 one = b.position - a.position;
    const Vec2 other = c.position - a.position;
    const double twice_area = one.x * other.y - one.y * other.x;
    return (twice_area > least) - (twice_area < -least);
}

/// Triangles that all meet in one corner, or none if that corner does not see the whole polygon.
Polygon fan(const Polygon& polygon, std::size_t apex) {
    const auto corner = [&](std::size_t steps) -> const MeshVertex& {
        return polygon[(apex + steps) % polygon.size()];
    };
    Polygon triangles;
    int way = 0;
    for (std::size_t steps = 2; steps < polygon.size(); ++steps) {
        const int own_way = winding(corner(0), corner(steps - 1), corner(steps));
        if (own_way * way < 0) return {};
        if (own_way != 0) way = own_way;
        triangles.insert(triangles.end(), {corner(0), corner(steps - 1), corner(steps)});
    }
    return triangles;
}

/// A fan is preferred, since it has fewer triangles and puts no new corner on an edge.
Polygon triangulate(const Polygon& polygon) {
    for (std::size_t apex = 0; apex < polygon.size(); ++apex) {
        if (Polygon triangles = fan(polygon, apex); !triangles.empty()) return triangles;
    }
    return trapezia(polygon);
}

}  // namespace

void TileCutter::add(const Polygon& polygon) {
    if (polygon.empty()) return;
    for_each_strip(polygon, &Vec2::x, [&](const Polygon& column, double x) {
        for_each_strip(column, &Vec2::y, [&](const Polygon& tile, double y) { add_tile(tile, {x, y}); });
    });
}

void TileCutter::add_tile(const Polygon& polygon, Vec2 tile) {
    const Vec2 chunk = polygon.front().position / chunk_side;
    auto& vertices = chunks_[{static_cast<int>(std::floor(chunk.x)), static_cast<int>(std::floor(chunk.y))}];
    Polygon triangles = triangulate(polygon);
    for (MeshVertex& corner : triangles) {
        corner.uv = {std::clamp(corner.uv.x - tile.x, 0.0, 1.0), std::clamp(corner.uv.y - tile.y, 0.0, 1.0)};
    }
    for (auto first = triangles.begin(); first != triangles.end(); first += 3) {
        if (winding(first[0], first[1], first[2]) != 0) vertices.insert(vertices.end(), first, first + 3);
    }
}

std::vector<Mesh> TileCutter::take_meshes() {
    std::vector<Mesh> meshes;
    for (auto& [chunk, vertices] : std::exchange(chunks_, {})) {
        if (!vertices.empty()) meshes.push_back({sprite_, frame_, std::move(vertices)});
    }
    return meshes;
}

}  // namespace qx
