/*
 * Plays crowds of sounds through the real Mixer, with SDL drivers that need no sound card. Audio
 * gathers what the game asks for, and each follow brings the mixer's voices into line with it. One
 * test counts voices; the other records the mix to a file and examines its samples for clipping.
 */
#include "platform/sdl/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "model/sounds.h"

namespace qx::sdl {
namespace {

TEST(Mixer, AnUproarOfEveryEffectTakesFewVoicesEachAndSparesTheMusic) {
    // The driver must be chosen before the mixer opens the device, and this priority wins over the
    // environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const AssetFolder assets = AssetFolder::beside_executable();
    Mixer mixer(assets);
    Audio audio;
    audio.loop(sound1);
    for (int frame = 0; frame < 40; ++frame) {
        for (const SoundId sound : all_sounds()) {
            if (!sound->music) audio.play(sound);
        }
        mixer.follow(audio);
        SDL_Delay(16);
    }
    for (const SoundId sound : all_sounds()) EXPECT_LE(mixer.voices(sound), 8) << sound->name;

    // Both requests fall between two calls of follow, so the old voices must end and exactly one
    // new one start.
    audio.stop(sd_darkwind);
    audio.loop(sd_darkwind);
    mixer.follow(audio);
    EXPECT_EQ(mixer.voices(sd_darkwind), 1);
    EXPECT_EQ(mixer.voices(sound1), 1);

    audio.stop_all();
    mixer.follow(audio);
    for (const SoundId sound : all_sounds()) EXPECT_EQ(mixer.voices(sound), 0) << sound->name;
}

/// What the mixer sends to the device while so many soldiers fire over a map track, each six times a second.
std::vector<float> recording_of(int soldiers) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("quarantix-battle-" + std::to_string(std::random_device{}()) + ".raw");
    // The disk driver writes the raw mix to the file named in SDL_DISKAUDIOFILE.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    SDL_setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);
    {
        constexpr SoundId weapons[] = {sd_rifle, sd_riflebig, sd_sniper, sd_SMG, sd_AK, sd_shotgun, sd_mgturret};
        const AssetFolder assets = AssetFolder::beside_executable();
        Mixer mixer(assets);
        Audio audio;
        audio.loop(sound1);
        for (int frame = 0; frame < 90; ++frame) {
            // Each soldier fires in every tenth frame, about 160 ms apart, so 500 of them make 50
            // shots a frame. As 10 and 7 share no factor, those 50 use all seven weapons.
            for (int soldier = frame % 10; soldier < soldiers; soldier += 10) {
                audio.play(weapons[static_cast<std::size_t>(soldier) % std::size(weapons)]);
            }
            mixer.follow(audio);
            SDL_Delay(16);
        }
    }
    // The mixer is gone by now, so the device is closed and the file complete. The samples are
    // taken to be floats.
    std::vector<float> samples(std::filesystem::file_size(file) / sizeof(float));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    std::filesystem::remove(file);
    return samples;
}

TEST(Mixer, FiveHundredSoldiersFiringOverTheMusicDoNotClip) {
    std::vector<float> levels = recording_of(500);
    // The maximum of an empty range would be undefined.
    ASSERT_FALSE(levels.empty());
    // A wave can clip downwards as well, so the sign is dropped.
    for (float& level : levels) level = std::abs(level);
    EXPECT_GT(std::ranges::max(levels), 0.8) << "the battle is not heard";
    EXPECT_LT(std::ranges::max(levels), 1);
    // A wave cut flat would stay at the ceiling for many samples.
    const auto at_ceiling =
        std::ranges::count_if(levels, [](float level) { return level > Limiter::ceiling - 0.001F; });
    // At most one sample in 200 may lie within 0.001 of the ceiling or above it.
    EXPECT_LT(at_ceiling, std::ssize(levels) / 200);
}

}  // namespace
}  // namespace qx::sdl
