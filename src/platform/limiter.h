#pragma once

#include <atomic>
#include <span>

namespace qx {

/// The last stage of the mix. It leaves headroom, and turns the level down for as long as the sum would still clip.
class Limiter {
public:
    static constexpr float headroom = 0.8F;
    static constexpr float ceiling = 0.95F;

    /// The master gain. Safe to set while the audio thread is processing.
    void set_gain(float gain) { wanted_gain_ = gain; }

    /// Interleaved stereo at 44,100 Hz.
    void process(std::span<float> samples);

private:
    std::atomic<float> wanted_gain_ = 1;
    float gain_ = 1;
    float peak_ = ceiling;
};

}  // namespace qx
