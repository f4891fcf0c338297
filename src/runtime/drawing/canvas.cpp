/*
 * Turns drawing calls into entries of a DrawList, which holds one list for the world and one for
 * the GUI. A frame starts with begin_frame, and begin_gui then switches both the list that add
 * appends to and the view that calls are culled against. Texts are stored apart, and entries refer
 * to them by number. Labels wait in labels_ until end_layer puts them after whatever the world
 * pass has recorded so far.
 */
#include "runtime/drawing/canvas.h"

#include "runtime/drawing/draw_list.h"
#include "runtime/drawing/text_layout.h"

namespace qx {
namespace {

float narrow(double value) {
    return static_cast<float>(value);
}

float opacity(double alpha) {
    return narrow(std::clamp(alpha, 0.0, 1.0));
}

// Frames wrap round in both directions: of 4 frames, 5.5 gives 1 and -0.5 is floored to -1, which
// gives 3. NaN fails the range test and, like infinity, ends as frame 0 before any conversion to
// int.
int wrap_frame(double frame, int frames) {
    if (frame >= 0 && frame < frames) return static_cast<int>(frame);
    if (!std::isfinite(frame)) return 0;
    const int wrapped = static_cast<int>(std::fmod(std::floor(frame), frames));
    return wrapped < 0 ? wrapped + frames : wrapped;
}

Colour mix(Colour from, Colour to, double share) {
    const auto channel = [share](int a, int b) { return static_cast<std::uint32_t>(std::lround(a + (b - a) * share)); };
    return Colour::rgb(channel(from.red(), to.red()), channel(from.green(), to.green()),
                       channel(from.blue(), to.blue()));
}

/// Callers may give the corners in any order.
Box ordered(const Box& box) {
    return Box::between({box.left, box.top}, {box.right, box.bottom});
}

}  // namespace

template <class Entry>
void Canvas::add(const Entry& entry) {
    (in_gui_ ? list_.gui : list_.world).emplace_back(entry);
}

void Canvas::begin_frame(const Camera& camera, Colour background) {
    list_.camera = camera;
    list_.background = background;
    list_.world.clear();
    list_.gui.clear();
    list_.texts.clear();
    view_ = camera.view();
    in_gui_ = false;
}

void Canvas::end_layer() {
    // Labels go to the world list whichever pass is current. They have to be flushed before the
    // next begin_frame, which empties the texts that their numbers index.
    for (const std::uint32_t number : labels_) list_.world.emplace_back(TextDraw{number});
    labels_.clear();
}

void Canvas::begin_gui() {
    view_ = Box::between({}, list_.camera.port);
    in_gui_ = true;
}

// The sprite must not be empty, as its frame count is read here; sprite() has checked that through
// shows().
void Canvas::record(SpriteId sprite, Vec2 at, const SpriteStyle& style) {
    if (style.alpha <= 0) return;
    add(SpriteDraw{sprite, narrow(at.x), narrow(at.y), narrow(style.scale.x), narrow(style.scale.y),
                   narrow(style.angle), opacity(style.alpha), style.colour, wrap_frame(style.frame, sprite->frames)});
}

std::optional<std::uint32_t> Canvas::keep(std::string_view text, Vec2 at, const TextStyle& style) {
    if (text.empty() || !style.font || style.alpha <= 0) return std::nullopt;
    const Vec2 size = text_size(text, *style.font);
    // Width plus height bounds how far the text can reach from a point on it, however it is
    // turned. A text of 200 by 40 at scale 1 is thus kept until its position lies 240 pixels
    // outside the view.
    const double extent = size.x * std::abs(style.scale.x) + size.y * std::abs(style.scale.y);
    if (!view_.grown(extent).contains(at)) return std::nullopt;
    list_.texts.push_back({std::string(text), at, style});
    return static_cast<std::uint32_t>(list_.texts.size() - 1);
}

void Canvas::text(std::string_view text, Vec2 at, const TextStyle& style) {
    if (const auto number = keep(text, at, style)) add(TextDraw{*number});
}

void Canvas::label(std::string_view text, Vec2 at, const TextStyle& style) {
    if (const auto number = keep(text, at, style)) labels_.push_back(*number);
}

void Canvas::rectangle(const Box& box, const RectangleStyle& style) {
    if (style.outline) {
        const Vec2 corners[] = {
            {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
        // Each side is culled by itself in line(), so an outline larger than the view records just
        // the sides that may show. The remainder joins the last corner to the first.
        for (int side = 0; side < 4; ++side) line(corners[side], corners[(side + 1) % 4], {style.colour, style.alpha});
    } else if (view_.touches(ordered(box))) {
        add(RectangleDraw{ordered(box), style.colour, opacity(style.alpha)});
    }
}

void Canvas::line(Vec2 from, Vec2 to, const LineStyle& style) {
    // Growing the box by the width takes in the line's thickness, which the box between its ends
    // leaves out: a level line has a box of no height.
    if (!view_.touches(Box::between(from, to).grown(style.width))) return;
    add(LineDraw{from, to, style.colour, opacity(style.alpha), narrow(style.width)});
}

void Canvas::ellipse(const Box& box, const EllipseStyle& style) {
    if (!view_.touches(ordered(box))) return;
    add(EllipseDraw{ordered(box), style.centre, style.edge, opacity(style.alpha), style.outline});
}

void Canvas::bar(const Box& box, double percent, const BarStyle& style) {
    // Percentages beyond 0 to 100 are clamped. At 25, a bar 200 wide is filled for 50, in a colour
    // a quarter of the way from `empty` to `full`; at 0 only the back is drawn.
    const double share = std::clamp(percent / 100, 0.0, 1.0);
    rectangle(box, {.colour = style.back});
    if (share > 0) {
        rectangle({box.left, box.top, box.left + box.width() * share, box.bottom},
                  {.colour = mix(style.empty, style.full, share)});
    }
}

void Canvas::mesh(const Mesh& mesh) {
    add(MeshDraw{&mesh});
}

void Canvas::begin_veil(double darkness) {
    // The veil is an entry among the others, so order matters: the lights have to be recorded
    // between its begin and end, and all of them in the same pass.
    add(VeilBegin{std::clamp(darkness, 0.0, 1.0)});
}

void Canvas::end_veil() {
    add(VeilEnd{});
}

}  // namespace qx
