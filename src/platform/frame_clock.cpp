#include "platform/frame_clock.h"

#include "runtime/numbers.h"

namespace qx {
namespace {

constexpr double period = 1.0 / FrameTime::nominal_rate;
constexpr double jitter = 0.03 * period;
constexpr double sample_seconds = 0.5;

}  // namespace

FrameTime FrameClock::begin_frame(double now) {
    // Waking a little late must not slow the pace, and a late frame is not made up for with a short one.
    due_ = (now - due_ <= jitter ? due_ : now) + period;

    const double measured = last_frame_ ? now - *last_frame_ : period;
    const double seconds = std::abs(measured - period) <= jitter ? period : measured;
    last_frame_ = now;

    ++sampled_frames_;
    sampled_seconds_ += seconds;
    if (at_least(sampled_seconds_, sample_seconds)) {
        rate_ = std::max(static_cast<int>(std::lround(sampled_frames_ / sampled_seconds_)), 1);
        sampled_frames_ = 0;
        sampled_seconds_ = 0;
    }
    return {seconds, rate_};
}

void FrameClock::restart(int rate) {
    last_frame_.reset();
    rate_ = rate;
    sampled_frames_ = 0;
    sampled_seconds_ = 0;
}

}  // namespace qx
