#include "platform/sdl/mixer.h"

#include <gtest/gtest.h>

#include "model/sounds.h"

namespace qx::sdl {
namespace {

TEST(Mixer, AnUproarOfEveryEffectTakesFewVoicesEachAndSparesTheMusic) {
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

    audio.stop(sd_darkwind);
    audio.loop(sd_darkwind);
    mixer.follow(audio);
    EXPECT_EQ(mixer.voices(sd_darkwind), 1);
    EXPECT_EQ(mixer.voices(sound1), 1);

    audio.stop_all();
    mixer.follow(audio);
    for (const SoundId sound : all_sounds()) EXPECT_EQ(mixer.voices(sound), 0) << sound->name;
}

}  // namespace
}  // namespace qx::sdl
