#include "platform/frame_clock.h"

#include "runtime/numbers.h"

namespace qx {
namespace {

constexpr double period = 1.0 / FrameTime::nominal_rate;
constexpr double jitter = 0.03 * period;
constexpr double rate_sample_seconds = 0.5;

}  // namespace

FrameTime FrameClock::begin_frame(double now) {
    pace(now);
    const double seconds = measure(now);
    count_for_rate(seconds);
    return {seconds, rate_};
}

void FrameClock::restart(int rate) {
    last_frame_.reset();
    rate_ = rate;
    sample_ = {};
}

// Waking a little late must not slow the pace, and a late frame is not made up for with a short one.
void FrameClock::pace(double now) {
    due_ = (now - due_ <= jitter ? due_ : now) + period;
}

// A frame that is within the jitter of the period counts as one, so that a steady machine makes steady steps.
double FrameClock::measure(double now) {
    const double measured = last_frame_ ? now - *last_frame_ : period;
    last_frame_ = now;
    return std::abs(measured - period) <= jitter ? period : measured;
}

void FrameClock::count_for_rate(double seconds) {
    ++sample_.frames;
    sample_.seconds += seconds;
    if (!at_least(sample_.seconds, rate_sample_seconds)) return;
    rate_ = std::max(static_cast<int>(std::lround(sample_.frames / sample_.seconds)), 1);
    sample_ = {};
}

}  // namespace qx
