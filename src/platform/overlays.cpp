/*
 * Draws message dialogs and the advert panel over the game, and decides which presses and keys
 * they swallow. Messages wait in a queue whose front is the one on show, and the advert comes
 * before them all. Drawing and pressing both work out the dialog's layout afresh from the front
 * message, so the button is pressed where it is drawn. That layout needs a waiting message, and
 * takes its screen size from the camera in the draw list.
 */
#include "platform/overlays.h"

#include "runtime/drawing/canvas.h"
#include "runtime/drawing/text_layout.h"
#include "runtime/numbers.h"

namespace qx {
namespace {

// The platform's own panels wear the colours of the game's GUI.
namespace panel_colour {

constexpr Colour line = Colour::rgb(0x14, 0x16, 0x1f);
constexpr Colour panel = Colour::rgb(0x1e, 0x24, 0x33);
constexpr Colour idle = Colour::rgb(0x39, 0x43, 0x5a);
constexpr Colour hovered = Colour::rgb(0x5a, 0x6c, 0x92);
constexpr Colour accent = Colour::rgb(0xff, 0xc2, 0x33);
constexpr Colour text = Colour::rgb(0xff, 0xf6, 0xdc);

}  // namespace panel_colour

constexpr double frame_width = 3;

constexpr double dialog_width = 860;
constexpr double padding = 48;
constexpr double text_height = 44;
constexpr Vec2 button_size{240, 76};

constexpr Vec2 advert_half_size{480, 270};

/// The scale at which the font's lines are that high.
double scale_for(FontId font, double line_height) {
    return line_height / font->line_height;
}

void framed_panel(Canvas& canvas, const Box& panel) {
    canvas.rectangle(panel.grown(frame_width), {.colour = panel_colour::idle});
    canvas.rectangle(panel, {.colour = panel_colour::panel});
}

}  // namespace

void Overlays::show_message(std::string_view message) {
    // The search covers the message on show too. Once dismissed, the same words can be queued
    // again.
    if (std::ranges::find(messages_, message) == messages_.end()) messages_.emplace_back(message);
}

bool Overlays::take_press(Vec2 at) {
    if (ads_.showing()) return true;
    if (messages_.empty()) return false;
    // Laid out before the message is popped, so that a press on the button is still judged against
    // the panel it closed, and does not fall through to the game.
    const Layout layout = lay_out();
    if (layout.button.contains(at)) messages_.pop_front();
    return layout.panel.contains(at);
}

bool Overlays::take_key(Key key) {
    if (ads_.showing()) return true;
    // Other keys go on to the game even while a dialog is open.
    if (messages_.empty() || (key != Key::enter && key != Key::escape)) return false;
    messages_.pop_front();
    return true;
}

const DrawList& Overlays::draw(const Camera& camera) {
    Canvas canvas(list_);
    canvas.begin_frame(camera, colour::black);
    canvas.begin_gui();
    // The dialog goes first, so that the advert covers it.
    if (!messages_.empty()) draw_dialog(canvas);
    if (ads_.showing()) draw_advert(canvas);
    return list_;
}

Overlays::Layout Overlays::lay_out() const {
    const double scale = scale_for(text_font_, text_height);
    // Wrapping works in the font's own units, so the 764 pixels between the paddings are divided
    // by the scale: at a scale of 0.5 the text wraps at 1528.
    std::string text = wrap_text(messages_.front(), *text_font_, (dialog_width - 2 * padding) / scale);
    // Three paddings: above the text, between text and button, and below the button. Text 88 high
    // gives 88 + 76 + 144 = 308.
    const double height = text_size(text, *text_font_).y * scale + button_size.y + 3 * padding;
    const Box panel = Box::around(list_.camera.port / 2, Vec2{dialog_width, height} / 2);
    const Vec2 button_centre{panel.centre().x, panel.bottom - padding - button_size.y / 2};
    return {std::move(text), panel, Box::around(button_centre, button_size / 2)};
}

void Overlays::draw_dialog(Canvas& canvas) const {
    const auto [text, panel, button] = lay_out();
    // Nine faint rectangles lie on one another, so the shadow builds up to about 31 per cent
    // beside the panel and fades outwards.
    for (int shadow = 4; shadow <= 20; shadow += 2) {
        canvas.rectangle(panel.grown(shadow), {.colour = colour::black, .alpha = 0.04});
    }
    framed_panel(canvas, panel);
    // Reaches over the frame on three sides, from 3 above the panel's edge to 5 below it, and so
    // is 8 high.
    const Box accent_strip{panel.left - frame_width, panel.top - frame_width, panel.right + frame_width, panel.top + 5};
    canvas.rectangle(accent_strip, {.colour = panel_colour::accent});
    const double scale = scale_for(text_font_, text_height);
    canvas.text(text, {panel.centre().x, panel.top + padding},
                {.font = text_font_, .scale = {scale, scale}, .colour = panel_colour::text, .align = Align::centre});
    draw_ok_button(canvas, button);
}

void Overlays::draw_ok_button(Canvas& canvas, const Box& button) const {
    canvas.rectangle(button.grown(frame_width), {.colour = panel_colour::line});
    canvas.rectangle(button, {.colour = button.contains(pointer_) ? panel_colour::hovered : panel_colour::idle});
    const double scale = 0.75 * button_size.y / heading_font_->em;
    // The text hangs from its top, so this is how far below it the middle of a capital lies,
    // taking capitals as 0.7 em high. With an ascent of 80 and an em of 100 it is 45.
    const double middle_of_capitals = heading_font_->ascent - 0.35 * heading_font_->em;
    canvas.text(
        "OK", button.centre() - Vec2{0, middle_of_capitals * scale},
        {.font = heading_font_, .scale = {scale, scale}, .colour = panel_colour::accent, .align = Align::centre});
}

void Overlays::draw_advert(Canvas& canvas) const {
    const Vec2 centre = canvas.view().centre();
    const auto caption = [&](std::string_view text, double down, double height, Colour colour) {
        const double scale = scale_for(heading_font_, height);
        canvas.text(text, centre + Vec2{0, down},
                    {.font = heading_font_,
                     .scale = {scale, scale},
                     .colour = colour,
                     .align = Align::centre,
                     .valign = VAlign::middle});
    };
    const double seconds_left = ads_.seconds_left();
    canvas.rectangle(canvas.view(), {.colour = panel_colour::line, .alpha = 0.9});
    framed_panel(canvas, Box::around(centre, advert_half_size));
    caption("Advert break", -90, 110, panel_colour::text);
    // Rounded up, so that the count reads 1 until the last second is over.
    caption("Your reward comes in " + to_text(std::ceil(seconds_left)), 30, 48, panel_colour::accent);
    // The bar fills as time passes: with half of the video left it stands at 50.
    canvas.bar(Box::around(centre + Vec2{0, 140}, {360, 8}), 100 * (1 - seconds_left / StandInAds::video_seconds),
               {.back = panel_colour::idle, .empty = panel_colour::accent, .full = panel_colour::accent});
}

}  // namespace qx
