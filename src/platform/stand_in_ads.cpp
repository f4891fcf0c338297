#include "platform/stand_in_ads.h"

#include <utility>

#include "platform/panel_colours.h"
#include "runtime/canvas.h"
#include "runtime/numbers.h"

namespace qx {

void StandInAds::initialise() {
    initialised_ = true;
    results_.push_back({AdResult::initialised});
}

void StandInAds::load(AdFormat format) {
    report(initialised_ && !loads_fail ? AdResult::loaded : AdResult::load_failed, format);
}

void StandInAds::show(AdFormat format) {
    if (!std::exchange(unit(format).loaded, false) || shows_fail || showing()) {
        return report(AdResult::show_failed, format);
    }
    on_screen_ = format;
    seconds_left_ = video_seconds;
    report(AdResult::shown, format);
}

std::vector<AdEvent> StandInAds::poll(double seconds) {
    if (showing()) {
        seconds_left_ -= seconds;
        if (at_most(seconds_left_, 0)) finish_video();
    }
    for (const AdEvent& event : results_) {
        if (event.result == AdResult::loaded) unit(event.format).loaded = true;
    }
    return std::exchange(results_, {});
}

void StandInAds::draw(Canvas& canvas, FontId font) const {
    if (!showing()) return;
    const Vec2 centre = canvas.view().centre();
    const auto caption = [&](std::string_view text, double down, double height, Colour colour) {
        const double scale = height / font->line_height;
        canvas.text(text, centre + Vec2{0, down}, {font, {scale, scale}, 0, colour, 1, Align::centre, VAlign::middle});
    };
    canvas.rectangle(canvas.view(), {.colour = panel_colour::line, .alpha = 0.9});
    canvas.rectangle(Box::around(centre, {483, 273}), {.colour = panel_colour::idle});
    canvas.rectangle(Box::around(centre, {480, 270}), {.colour = panel_colour::panel});
    caption("Advert break", -90, 110, panel_colour::text);
    caption("Your reward comes in " + to_text(std::ceil(seconds_left_)), 30, 48, panel_colour::accent);
    canvas.bar(Box::around(centre + Vec2{0, 140}, {360, 8}), 100 * (1 - seconds_left_ / video_seconds),
               {panel_colour::idle, panel_colour::accent, panel_colour::accent});
}

void StandInAds::report(AdResult result, AdFormat format) {
    results_.push_back({result, format, unit(format).id});
}

void StandInAds::finish_video() {
    seconds_left_ = 0;
    if (on_screen_ != AdFormat::interstitial) report(AdResult::reward, on_screen_);
    report(AdResult::dismissed, on_screen_);
}

}  // namespace qx
