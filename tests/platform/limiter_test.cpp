#include "platform/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qx {
namespace {

/// What comes out of two seconds of a tone: the loudest sample of all, and the loudest of the last tenth.
std::pair<float, float> peaks(Limiter& limiter, float amplitude) {
    std::vector<float> samples(4 * 44100);
    for (std::size_t at = 0; at < samples.size(); ++at) samples[at] = amplitude * std::sin(static_cast<float>(at) / 40);
    limiter.process(samples);
    return {std::ranges::max(samples), std::ranges::max(std::span(samples).last(samples.size() / 10))};
}

TEST(Limiter, NeverClipsRecoversAndMutes) {
    Limiter limiter;
    EXPECT_LT(peaks(limiter, 40).first, 1);
    EXPECT_NEAR(peaks(limiter, 0.5F).second, 0.5 * Limiter::headroom, 0.001);
    limiter.set_gain(0);
    EXPECT_EQ(peaks(limiter, 0.5F).second, 0);
}

}  // namespace
}  // namespace qx
