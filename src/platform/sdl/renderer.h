#pragma once

#include "platform/sdl/atlas.h"
#include "platform/sdl/glyphs.h"
#include "runtime/drawing/draw_list.h"

namespace qx::sdl {

/// Turns draw lists into pixels. It is made anew when the graphics device is lost.
class Renderer {
public:
    Renderer(SDL_Renderer* renderer, const AssetFolder& assets, const AtlasIndex& index);

    /// Fills the output with the frame, letterboxed, and the overlay's GUI pass on top. It does not present it.
    void render(const DrawList& frame, const DrawList& overlay);

    /// In the last frame.
    int texture_switches() const { return texture_switches_; }
    const Atlas& atlas() const { return atlas_; }

private:
    /// Sets the port where the picture of that size fits the output, with bars where their shapes differ.
    Letterbox fit_port(Vec2 picture);
    void render_pass(const std::vector<Draw>& draws, const std::vector<Text>& texts, const Transform& pass);
    void draw(const SpriteDraw& sprite);
    void draw(const TextDraw& text);
    void draw(const RectangleDraw& rectangle);
    void draw(const LineDraw& line);
    void draw(const EllipseDraw& ellipse);
    void draw(const MeshDraw& mesh);
    void draw(const VeilBegin& veil);
    void draw(const VeilEnd& veil);
    /// Makes the light map anew if the port has changed its size.
    void fit_light_map();
    void clear(Colour colour);

    SDL_Renderer* renderer_;
    Batch batch_;
    Atlas atlas_;
    Glyphs glyphs_;
    Texture light_map_;
    SDL_Point light_map_size_{};
    int texture_switches_ = 0;

    // The pass being rendered.
    SDL_Rect port_{};
    double hairline_ = 1;
    Transform pass_{};
    Transform plane_{};  ///< the pass itself, or its image in the light map
    const std::vector<Text>* texts_ = nullptr;
};

}  // namespace qx::sdl
