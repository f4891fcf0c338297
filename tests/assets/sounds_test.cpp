/*
 * Decodes the rendered sounds to floating-point samples and measures them: peaks must lie within
 * limits, sounds that do not loop must end in silence, and loops must run smoothly from end to
 * start. The samples are interleaved stereo, so neighbours within one channel lie two entries
 * apart. The device has to be open before anything is decoded, as SDL_mixer converts files to its
 * format.
 */
#include "model/sounds.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace qx {
namespace {

constexpr int sample_rate = 44100;
constexpr std::size_t channels = 2;
constexpr std::size_t second = sample_rate * channels;
constexpr std::array<SoundId, 3> loops{TitleBackground, sd_darkwind, sd_thunder};

using Samples = std::span<const float>;

double decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

double peak(Samples samples) {
    const auto [low, high] = std::minmax_element(samples.data(), samples.data() + samples.size());
    // Full scale gives 0 dB and a tenth of it -20. Pure silence gives minus infinity, which passes
    // as a quiet ending. The span must not be empty, or there is no element to read.
    return decibels(std::max(-*low, *high));
}

double loudness(Samples samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return decibels(std::sqrt(energy / static_cast<double>(samples.size())));
}

/// The largest move of either channel from one sample to the next.
float steepest_step(Samples samples) {
    float steepest = 0;
    for (std::size_t i = channels; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - channels]));
    return steepest;
}

/// Decodes the rendered files with the library that plays them in the game.
class RenderedSounds : public testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(Mix_OpenAudioDevice(sample_rate, AUDIO_F32SYS, channels, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }

    static std::vector<float> decode(SoundId sound) {
        const std::string file = RENDERED_ASSETS "/sounds/" + std::string(sound->name) + ".ogg";
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!chunk) throw std::runtime_error(file + ": " + Mix_GetError());
        // The device was opened for floats with no changes allowed, so the buffer holds floats,
        // while alen counts bytes. The samples are copied out before the chunk is freed.
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        return {first, first + chunk->alen / sizeof(float)};
    }
};

TEST_F(RenderedSounds, AreAudibleLeaveHeadroomAndEndInSilence) {
    for (const SoundId sound : all_sounds()) {
        SCOPED_TRACE(sound->name);
        const std::vector<float> samples = decode(sound);
        const double loudest = peak(samples);
        EXPECT_GT(loudest, -20);
        EXPECT_LT(loudest, sound->music ? -9 : -4);
        if (std::ranges::count(loops, sound) == 0) {
            // second / 500 is 176 values, 88 for each channel, which makes the last 2 ms.
            EXPECT_LT(peak(Samples(samples).last(second / 500)), -50) << "is cut off";
        }
    }
}

TEST_F(RenderedSounds, LoopsJoinWithoutAClickOrAGap) {
    for (const SoundId sound : loops) {
        SCOPED_TRACE(sound->name);
        std::vector<float> samples = decode(sound);
        // Brings the last second to the front, so that the seam lies at index second. The slices
        // below need a loop of at least two seconds.
        std::ranges::rotate(samples, samples.end() - second);
        const Samples before = Samples(samples).first(second);
        const Samples after = Samples(samples).subspan(second, second);
        // With a reach of channels this holds one sample of each channel on either side of the
        // seam, so the steepest step is the join itself; with second / 40 it covers 25 ms on each
        // side.
        const auto join = [&](std::size_t reach) { return Samples(samples).subspan(second - reach, 2 * reach); };

        EXPECT_LE(steepest_step(join(channels)), std::max(steepest_step(before), steepest_step(after)));
        EXPECT_NEAR(loudness(join(second / 40)), loudness(before), 5);
        EXPECT_NEAR(loudness(join(second / 40)), loudness(after), 5);
    }
}

}  // namespace
}  // namespace qx
