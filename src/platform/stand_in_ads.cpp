/*
 * Imitates an ad network by queuing the results of requests, which the next poll hands over while
 * it also runs the video's clock, so a format has to be loaded, polled and only then shown.
 */
#include "platform/stand_in_ads.h"

#include <utility>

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
    // The exchange is evaluated first, so even a show that fails uses up the loaded ad and needs a
    // new load.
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
        // The video ends before the queue is handed over, so its reward and dismissal leave with
        // this same poll.
        if (at_most(seconds_left_, 0)) finish_video();
    }
    for (const AdEvent& event : results_) {
        if (event.result == AdResult::loaded) unit(event.format).loaded = true;
    }
    return std::exchange(results_, {});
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
