#pragma once

#include <optional>

#include "runtime/engine/engine.h"

namespace qx {

/// Paces the frames at sixty a second, and measures them. Times are seconds on any steady clock.
class FrameClock {
public:
    /// The next frame is not to begin before this.
    double due() const { return due_; }

    FrameTime begin_frame(double now);

    /// Leaves the time since the last frame uncounted, as after loading, and measures the rate afresh.
    /// Meanwhile it reads `rate`, or what it read before.
    void restart(int rate);
    void restart() { restart(rate_); }

private:
    /// The frames over which the rate is being measured.
    struct Sample {
        int frames = 0;
        double seconds = 0;
    };

    void pace(double now);
    double measure(double now);
    void count_for_rate(double seconds);

    double due_ = 0;
    std::optional<double> last_frame_;
    int rate_ = FrameTime::nominal_rate;
    Sample sample_;
};

}  // namespace qx
