#include "platform/sdl/mixer.h"

namespace qx::sdl {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_frames = 1024;
constexpr int lasting_channels = 16;  ///< kept from the effects, so that a loop always finds one
constexpr std::size_t voices_per_sound = 8;
constexpr double least_seconds_apart = 0.04;  ///< closer starts of one sound would merge into a buzz
constexpr double share_before_tail = 0.4;

double now() {
    return static_cast<double>(SDL_GetTicks64()) / 1000;
}

void limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

Mixer::Mixer(const AssetFolder& assets) : assets_(assets) {
    // Floats do not clip as they are summed, so the limiter gets the whole mix intact.
    open_ = audio_.running() && Mix_OpenAudioDevice(sample_rate, AUDIO_F32SYS, 2, buffer_frames, nullptr, 0) == 0;
    if (!open_) return;
    Mix_AllocateChannels(channel_count);
    Mix_SetPostMix(limit, &limiter_);
}

Mixer::~Mixer() {
    if (!open_) return;
    // Silence first: a buffer mixed after the limiter is gone would go out unlimited, and clip.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    music_.reset();
    samples_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::follow(Audio& audio) {
    const std::vector<SoundCommand> commands = audio.take_commands();
    if (!open_) return;
    limiter_.set_gain(static_cast<float>(audio.master_gain()));
    // All stops come first, so that one track has left the stream when the next asks for it.
    for (const SoundCommand& command : commands) {
        if (!command.stop) continue;
        if (command.sound == streaming_) Mix_HaltMusic();
        for (const int channel : channels_of(command.sound)) Mix_HaltChannel(channel);
    }
    for (const SoundCommand& command : commands) carry_out(command);
}

int Mixer::voices(SoundId sound) const {
    return static_cast<int>(channels_of(sound).size()) + (sound == streaming_ && Mix_PlayingMusic() ? 1 : 0);
}

void Mixer::carry_out(const SoundCommand& command) {
    const int volume = static_cast<int>(std::lround(std::min(command.gain, 1.0) * MIX_MAX_VOLUME));
    if (command.sound == streaming_) Mix_VolumeMusic(volume);
    for (const int channel : channels_of(command.sound)) Mix_Volume(channel, volume);
    if (command.loop || command.plays > 0) start(command.sound, command.loop, volume);
}

void Mixer::start(SoundId sound, bool loop, int volume) {
    if (sound->music && stream(sound, loop, volume)) return;
    const bool lasting = loop || sound->music;
    const std::optional<int> channel = lasting ? free_channel(0) : channel_for_effect(sound);
    Mix_Chunk* chunk = channel ? samples(sound) : nullptr;
    if (!chunk) return;
    Mix_Volume(*channel, volume);
    Mix_PlayChannel(*channel, chunk, loop ? -1 : 0);
    voices_[*channel] = {sound, now(), lasting};
}

// Music is too long to hold decoded, but there is only one stream: a second track at once plays as any other sound.
bool Mixer::stream(SoundId sound, bool loop, int volume) {
    if (Mix_PlayingMusic() && sound != streaming_) return false;
    music_.reset(Mix_LoadMUS_RW(open(sound), 1));
    streaming_ = sound;
    Mix_VolumeMusic(volume);
    return music_ && Mix_PlayMusic(music_.get(), loop ? -1 : 1) == 0;
}

std::optional<int> Mixer::channel_for_effect(SoundId sound) const {
    std::vector<int> channels = channels_of(sound);
    std::erase_if(channels, [this](int channel) { return voices_[channel].lasting; });
    if (channels.empty()) return free_channel(lasting_channels);

    const auto age = [this, time = now()](int channel) { return time - voices_[channel].started; };
    const auto [newest, oldest] = std::ranges::minmax(channels, {}, age);
    if (age(newest) < least_seconds_apart) return std::nullopt;
    if (channels.size() < voices_per_sound) return free_channel(lasting_channels);
    // Only a voice that has died down to its tail can be taken over unheard.
    if (age(oldest) < sound->seconds * share_before_tail) return std::nullopt;
    return oldest;
}

std::optional<int> Mixer::free_channel(int first) const {
    for (int channel = first; channel < channel_count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    return std::nullopt;
}

std::vector<int> Mixer::channels_of(SoundId sound) const {
    std::vector<int> channels;
    for (int channel = 0; channel < channel_count; ++channel) {
        if (voices_[channel].sound == sound && Mix_Playing(channel)) channels.push_back(channel);
    }
    return channels;
}

Mix_Chunk* Mixer::samples(SoundId sound) {
    const auto [entry, is_new] = samples_.try_emplace(sound->index);
    if (is_new) {
        entry->second.reset(Mix_LoadWAV_RW(open(sound), 1));
        if (!entry->second) SDL_Log("Cannot read the sound %s: %s", std::string(sound->name).c_str(), SDL_GetError());
    }
    return entry->second.get();
}

SDL_RWops* Mixer::open(SoundId sound) const {
    return assets_.open("sounds/" + std::string(sound->name) + ".ogg");
}

}  // namespace qx::sdl
