#pragma once

#include <variant>
#include <vector>

#include "runtime/rooms/ground_shapes.h"

namespace qx {

class Canvas;

/// A sprite that lies on the ground once: a crack, a manhole, a tuft of grass.
struct GroundDecal {
    SpriteId sprite{};
    Vec2 position{};
    SpriteStyle style{};
};

/// The unchanging picture under a room's instances. What is added later lies on top.
class Ground {
public:
    void add(const GroundFill& fill) { add(tessellate(fill)); }
    void add(const GroundStroke& stroke) { add(tessellate(stroke)); }
    void add(const GroundDecal& decal);

    /// The draw list refers to the ground's meshes, so the ground must outlive its rendering.
    void draw(Canvas& canvas, const Box& view) const;

private:
    void add(std::vector<Mesh> meshes);

    std::vector<std::variant<Mesh, GroundDecal>> pieces_;
    std::vector<Box> bounds_;  ///< of each piece; kept apart, since every frame reads them all
};

}  // namespace qx
