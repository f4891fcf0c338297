#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "platform/limiter.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/support.h"
#include "runtime/audio/audio.h"

namespace qx::sdl {

/// Makes the game's sounds heard. With no audio device it does nothing.
class Mixer {
public:
    explicit Mixer(const AssetFolder& assets);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Carries out what the game has asked for since the last call.
    void follow(Audio& audio);

    /// How many playings of the sound are heard now.
    int voices(SoundId sound) const;

private:
    static constexpr int channel_count = 112;

    struct Voice {
        SoundId sound{};
        double started = 0;
        bool lasting = false;  ///< a loop or music, which nothing cuts off
    };

    void carry_out(const SoundCommand& command);
    void start(SoundId sound, bool loop, int volume);
    bool stream(SoundId sound, bool loop, int volume);
    std::optional<int> channel_for_effect(SoundId sound) const;
    std::optional<int> free_channel(int first) const;
    std::vector<int> channels_of(SoundId sound) const;
    Mix_Chunk* samples(SoundId sound);
    SDL_RWops* open(SoundId sound) const;

    const AssetFolder& assets_;
    Subsystem audio_{SDL_INIT_AUDIO};
    bool open_ = false;
    Limiter limiter_;
    std::map<int, Owned<Mix_Chunk, Mix_FreeChunk>> samples_;  ///< by the sound's index, decoded at first use
    std::array<Voice, channel_count> voices_{};
    Owned<Mix_Music, Mix_FreeMusic> music_;
    SoundId streaming_{};
};

}  // namespace qx::sdl
