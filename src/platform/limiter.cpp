#include "platform/limiter.h"

#include <algorithm>
#include <cmath>

namespace qx {

void Limiter::process(std::span<float> samples) {
    constexpr float release = 0.9999F;   // a peak is forgotten in about a quarter of a second
    constexpr float gain_step = 0.002F;  // muting takes about ten milliseconds, and so does not click
    const float wanted_gain = wanted_gain_;
    for (std::size_t at = 0; at + 1 < samples.size(); at += 2) {
        const float left = samples[at] * headroom;
        const float right = samples[at + 1] * headroom;
        peak_ = std::max({peak_ * release, std::abs(left), std::abs(right), ceiling});
        gain_ = std::clamp(wanted_gain, gain_ - gain_step, gain_ + gain_step);
        const float level = gain_ * ceiling / peak_;
        samples[at] = left * level;
        samples[at + 1] = right * level;
    }
}

}  // namespace qx
