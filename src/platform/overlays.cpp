#include "platform/overlays.h"

#include "platform/panel_colours.h"
#include "runtime/canvas.h"
#include "runtime/text_layout.h"

namespace qx {
namespace {

constexpr double panel_width = 860;
constexpr double padding = 48;
constexpr double text_height = 44;
constexpr Vec2 button_size{240, 76};

}  // namespace

void Overlays::show_message(std::string_view message) {
    if (std::ranges::find(messages_, message) == messages_.end()) messages_.emplace_back(message);
}

bool Overlays::take_press(Vec2 at) {
    if (ads_.showing()) return true;
    if (messages_.empty()) return false;
    const Layout layout = lay_out();
    if (layout.button.contains(at)) messages_.pop_front();
    return layout.panel.contains(at);
}

bool Overlays::take_key(Key key) {
    if (ads_.showing()) return true;
    if (messages_.empty() || (key != Key::enter && key != Key::escape)) return false;
    messages_.pop_front();
    return true;
}

const DrawList& Overlays::draw(const Camera& camera) {
    Canvas canvas(list_);
    canvas.begin_frame(camera, colour::black);
    canvas.begin_gui();
    if (!messages_.empty()) draw_dialog(canvas);
    ads_.draw(canvas, heading_font_);
    return list_;
}

Overlays::Layout Overlays::lay_out() const {
    const double scale = text_height / text_font_->line_height;
    std::string text = wrap_text(messages_.front(), *text_font_, (panel_width - 2 * padding) / scale);
    const double height = text_size(text, *text_font_).y * scale + button_size.y + 3 * padding;
    const Box panel = Box::around(list_.camera.port / 2, Vec2{panel_width, height} / 2);
    const Vec2 button_centre{panel.centre().x, panel.bottom - padding - button_size.y / 2};
    return {std::move(text), panel, Box::around(button_centre, button_size / 2)};
}

void Overlays::draw_dialog(Canvas& canvas) const {
    const auto [text, panel, button] = lay_out();
    for (int shadow = 4; shadow <= 20; shadow += 2) {
        canvas.rectangle(panel.grown(shadow), {.colour = colour::black, .alpha = 0.04});
    }
    canvas.rectangle(panel.grown(3), {.colour = panel_colour::idle});
    canvas.rectangle(panel, {.colour = panel_colour::panel});
    canvas.rectangle({panel.left - 3, panel.top - 3, panel.right + 3, panel.top + 5}, {.colour = panel_colour::accent});
    canvas.text(text, {panel.centre().x, panel.top + padding},
                {.font = text_font_,
                 .scale = Vec2{1, 1} * (text_height / text_font_->line_height),
                 .colour = panel_colour::text,
                 .align = Align::centre});

    canvas.rectangle(button.grown(3), {.colour = panel_colour::line});
    canvas.rectangle(button, {.colour = button.contains(pointer_) ? panel_colour::hovered : panel_colour::idle});
    const double scale = 0.75 * button_size.y / heading_font_->em;
    const double middle_of_capitals = heading_font_->ascent - 0.35 * heading_font_->em;
    canvas.text(
        "OK", button.centre() - Vec2{0, middle_of_capitals * scale},
        {.font = heading_font_, .scale = {scale, scale}, .colour = panel_colour::accent, .align = Align::centre});
}

}  // namespace qx
