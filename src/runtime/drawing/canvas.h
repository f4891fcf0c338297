#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/drawing/camera.h"
#include "runtime/drawing/draw_styles.h"

namespace qx {

struct DrawList;

/// Records a frame's picture. No call leaves a colour, font or alpha behind, and what lies outside the view is dropped.
class Canvas {
public:
    explicit Canvas(DrawList& list) : list_(list) {}

    /// Empties the list and starts the world pass, in room pixels.
    void begin_frame(const Camera& camera, Colour background);
    /// Draws the labels given since the last call.
    void end_layer();
    /// Starts the GUI pass, in GUI pixels.
    void begin_gui();

    /// What shows of the current pass.
    const Box& view() const { return view_; }

    bool shows(SpriteId sprite, Vec2 at, Vec2 scale) const {
        return sprite && view_.grown(reach(*sprite, scale)).contains(at);
    }

    void sprite(SpriteId sprite, Vec2 at, const SpriteStyle& style = {}) {
        if (shows(sprite, at, style.scale)) record(sprite, at, style);
    }
    /// UTF-8; a line feed starts a new line.
    void text(std::string_view text, Vec2 at, const TextStyle& style);
    /// A text that lies over all else on its layer. Drawn in turn, the names of a crowd would each switch the texture.
    void label(std::string_view text, Vec2 at, const TextStyle& style);
    void rectangle(const Box& box, const RectangleStyle& style = {});
    void line(Vec2 from, Vec2 to, const LineStyle& style = {});
    void ellipse(const Box& box, const EllipseStyle& style = {});
    void bar(const Box& box, double percent, const BarStyle& style = {});
    /// The mesh is neither copied nor culled, and must outlive the frame's rendering.
    void mesh(const Mesh& mesh);
    void mesh(const Mesh&&) = delete;

    /// Darkens the whole view by `darkness`, from 0 to 1. Sprites drawn until end_veil() are lights: they do not show,
    /// but take their alpha off the darkness.
    void begin_veil(double darkness);
    void end_veil();

private:
    /// No corner of the sprite is farther than this from its origin, however it is turned.
    static double reach(const Sprite& sprite, Vec2 scale) {
        return std::max(sprite.origin.x, sprite.size.x - sprite.origin.x) * std::abs(scale.x) +
               std::max(sprite.origin.y, sprite.size.y - sprite.origin.y) * std::abs(scale.y);
    }

    /// Appends to the current pass.
    template <class Entry>
    void add(const Entry& entry);
    void record(SpriteId sprite, Vec2 at, const SpriteStyle& style);
    /// Stores the text, if it shows, and gives its number.
    std::optional<std::uint32_t> keep(std::string_view text, Vec2 at, const TextStyle& style);

    DrawList& list_;
    std::vector<std::uint32_t> labels_;
    Box view_{};
    bool in_gui_ = false;
};

}  // namespace qx
