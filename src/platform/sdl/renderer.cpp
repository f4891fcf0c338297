/*
 * Draws a frame in three passes, the world, its GUI and the overlay's GUI, inside a letterboxed
 * port on the output. render works out the port and the transforms, then render_pass sends each
 * record to the draw overload for its type. The overloads share plane_, the transform in force.
 * Between VeilBegin and VeilEnd it points into a smaller light map, which is then multiplied onto
 * what has been drawn, so the order of the records matters.
 */
#include "platform/sdl/renderer.h"

#include "platform/sdl/shapes.h"

namespace qx::sdl {
namespace {

/// Light is soft, so a map at half the resolution looks the same for a quarter of the work.
constexpr int light_map_shrink = 2;
constexpr double hairline_gui_pixels = 1.5;

int whole(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const AssetFolder& assets, const AtlasIndex& index)
    : renderer_(renderer), batch_(renderer), atlas_(renderer, assets, index), glyphs_(renderer, assets) {}

void Renderer::render(const DrawList& frame, const DrawList& overlay) {
    const Camera& camera = frame.camera;
    const Letterbox letterbox = fit_port(camera.port);
    // An output without area has nothing to show, and the count of texture switches stays that of
    // the last frame.
    if (SDL_RectEmpty(&port_)) return;
    // At a scale of 2 a hairline is 3 pixels wide; at 0.5 it would be 0.75 and is held at 1.
    hairline_ = std::max(hairline_gui_pixels * letterbox.scale, 1.0);

    const Transform gui = Transform{}.placed(letterbox.corner, {letterbox.scale, letterbox.scale}, 0);
    // The zoom is the port over the camera's size: a view 640 wide in a port of 1280 doubles
    // everything.
    const Transform world =
        gui.placed(camera.to_gui({}), {camera.port.x / camera.size.x, camera.port.y / camera.size.y}, 0);

    SDL_RenderSetClipRect(renderer_, nullptr);
    clear(colour::black);
    // Whatever reaches past the picture is cut off here, which keeps the bars black.
    SDL_RenderSetClipRect(renderer_, &port_);
    draw_rectangle(batch_, {Box::between({}, camera.port), frame.background, 1}, gui);
    render_pass(frame.world, frame.texts, world);
    render_pass(frame.gui, frame.texts, gui);
    render_pass(overlay.gui, overlay.texts, gui);
    texture_switches_ = batch_.finish();
}

Letterbox Renderer::fit_port(Vec2 picture) {
    SDL_Point output{};
    SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
    const auto letterbox = Letterbox::fit(picture, {static_cast<double>(output.x), static_cast<double>(output.y)});
    port_ = {whole(letterbox.corner.x), whole(letterbox.corner.y), 0, 0};
    // Taking the rounded corner off both sides keeps the bars equal: an output 1920 wide with its
    // corner at 240 leaves 1440.
    port_.w = output.x - 2 * port_.x;
    port_.h = output.y - 2 * port_.y;
    return letterbox;
}

void Renderer::render_pass(const std::vector<Draw>& draws, const std::vector<Text>& texts, const Transform& pass) {
    pass_ = plane_ = pass;
    // Text records hold only an index, so each pass needs the list that belongs to its own draws.
    texts_ = &texts;
    for (const Draw& record : draws) std::visit([this](const auto& item) { draw(item); }, record);
}

void Renderer::draw(const SpriteDraw& sprite) {
    atlas_.draw(batch_, *sprite.sprite, sprite.frame,
                plane_.placed({sprite.x, sprite.y}, {sprite.scale_x, sprite.scale_y}, sprite.angle),
                tint(sprite.colour, sprite.alpha));
}

void Renderer::draw(const TextDraw& text) {
    glyphs_.draw(batch_, (*texts_)[text.index], plane_);
}

void Renderer::draw(const RectangleDraw& rectangle) {
    draw_rectangle(batch_, rectangle, plane_);
}

void Renderer::draw(const LineDraw& line) {
    draw_line(batch_, line, plane_, hairline_);
}

void Renderer::draw(const EllipseDraw& ellipse) {
    draw_ellipse(batch_, ellipse, plane_, hairline_);
}

void Renderer::draw(const MeshDraw& mesh) {
    atlas_.draw(batch_, *mesh.mesh, plane_);
}

// Taking lights off a black veil comes to the same as adding them to a grey map and multiplying the world by it. That
// way needs only the blend modes that every renderer has.
void Renderer::draw(const VeilBegin& veil) {
    batch_.blend(SDL_BLENDMODE_ADD);
    fit_light_map();
    SDL_SetRenderTarget(renderer_, light_map_.get());
    // A darkness of 0.8 gives a grey of 51, a fifth of full light. At 0 the map is white and
    // changes nothing. Values outside 0 to 1 would not fit a colour channel.
    const auto light = static_cast<std::uint32_t>(whole(255 * (1 - veil.darkness)));
    clear(Colour::rgb(light, light, light));
    const Vec2 corner{static_cast<double>(port_.x), static_cast<double>(port_.y)};
    // The map covers only the port, so its corner is taken off before halving: with the port at
    // 240, screen x 440 falls on 100 in the map.
    plane_ = {(pass_.origin - corner) / light_map_shrink, pass_.across / light_map_shrink,
              pass_.down / light_map_shrink};
}

void Renderer::draw(const VeilEnd&) {
    batch_.blend(SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, nullptr);
    // The cover is sized from the map and not the port, so that a texel spans exactly two pixels
    // and the lights stay in place.
    const SDL_Rect cover{port_.x, port_.y, light_map_size_.x * light_map_shrink, light_map_size_.y * light_map_shrink};
    SDL_RenderCopy(renderer_, light_map_.get(), nullptr, &cover);
    plane_ = pass_;
}

void Renderer::fit_light_map() {
    // The extra texel covers the odd pixel that the division drops: a port 1441 wide needs 721
    // texels, not 720.
    const SDL_Point size{port_.w / light_map_shrink + 1, port_.h / light_map_shrink + 1};
    if (size.x == light_map_size_.x && size.y == light_map_size_.y) return;
    light_map_.reset(
        require(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                "cannot make the light map"));
    // Modulation multiplies the picture below by the map, and linear scaling hides the map's
    // coarser texels.
    SDL_SetTextureBlendMode(light_map_.get(), SDL_BLENDMODE_MOD);
    SDL_SetTextureScaleMode(light_map_.get(), SDL_ScaleModeLinear);
    light_map_size_ = size;
}

void Renderer::clear(Colour colour) {
    SDL_SetRenderDrawColor(renderer_, colour.red(), colour.green(), colour.blue(), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
}

}  // namespace qx::sdl
