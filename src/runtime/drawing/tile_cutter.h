#pragma once

#include <map>
#include <utility>
#include <vector>

#include "runtime/drawing/draw_styles.h"

namespace qx {

/// Cuts textured polygons into triangles that each lie within one repeat of the texture, and sorts those into chunks.
class TileCutter {
public:
    /// Its `uv` counts repeats, and so may lie anywhere.
    using Polygon = std::vector<MeshVertex>;

    TileCutter(SpriteId sprite, int frame) : sprite_(sprite), frame_(frame) {}

    /// The polygon may be concave. What its corners hold must vary evenly over it, as it does over any triangle.
    void add(const Polygon& polygon);
    std::vector<Mesh> take_meshes();

private:
    void add_tile(const Polygon& polygon, Vec2 tile);

    SpriteId sprite_;
    int frame_;
    std::map<std::pair<int, int>, std::vector<MeshVertex>> chunks_;
};

}  // namespace qx
