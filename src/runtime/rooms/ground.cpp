/*
 * Keeps the ground's meshes and decals in the order they were added and draws those whose bounds
 * touch the view. `pieces_` and `bounds_` share their indices, so each `add` must append to both.
 */
#include "runtime/rooms/ground.h"

#include "runtime/drawing/canvas.h"

namespace qx {
namespace {

Box bounds_of(const Mesh& mesh) {
    // Starts inside out, so that the first vertex sets all four sides.
    Box bounds{infinity, infinity, -infinity, -infinity};
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vec2 at = vertex.position;
        bounds = {std::min(bounds.left, at.x), std::min(bounds.top, at.y), std::max(bounds.right, at.x),
                  std::max(bounds.bottom, at.y)};
    }
    return bounds;
}

}  // namespace

void Ground::add(std::vector<Mesh> meshes) {
    for (Mesh& mesh : meshes) {
        // The bounds must be taken first, as the next line moves the mesh away.
        bounds_.push_back(bounds_of(mesh));
        pieces_.emplace_back(std::move(mesh));
    }
}

void Ground::add(const GroundDecal& decal) {
    const Sprite& sprite = *decal.sprite;
    // The offset leads from the sprite's origin to its middle: 32 wide with its origin at 0 gives
    // 16.
    const Shape frame = Shape::turning(sprite.size, sprite.size / 2 - sprite.origin);
    bounds_.push_back(Outline(frame, decal.position, decal.style.scale, decal.style.angle).bounds());
    pieces_.emplace_back(decal);
}

void Ground::draw(Canvas& canvas, const Box& view) const {
    for (std::size_t index = 0; index < bounds_.size(); ++index) {
        if (!bounds_[index].touches(view)) continue;
        if (const auto* decal = std::get_if<GroundDecal>(&pieces_[index])) {
            canvas.sprite(decal->sprite, decal->position, decal->style);
        } else {
            canvas.mesh(std::get<Mesh>(pieces_[index]));
        }
    }
}

}  // namespace qx
