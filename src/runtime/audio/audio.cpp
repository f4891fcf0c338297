/*
 * Keeps a clock and a gain for each sound, and gathers what is asked of it into one pending
 * command per track until take_commands collects them. Requests reach their track through change,
 * which marks it for sending; queries use find and never create a track. Time moves only in
 * advance, so whether a sound counts as playing follows from the calls made here.
 */
#include "runtime/audio/audio.h"

namespace qx {

void Audio::play(SoundId sound) {
    if (!sound) return;
    Track& track = change(sound);
    track.seconds_left = std::max(track.seconds_left, sound->seconds);
    ++track.pending.plays;
}

void Audio::loop(SoundId sound) {
    if (!sound) return;
    Track& track = change(sound);
    // Infinite time marks a loop that already runs, and advance cannot wear it down; asking again
    // must not send a second start.
    if (track.seconds_left != infinity) track.pending.loop = true;
    track.seconds_left = infinity;
}

void Audio::stop(SoundId sound) {
    if (!playing(sound)) return;
    Track& track = change(sound);
    track.seconds_left = 0;
    // Replacing the command drops plays and loops not yet sent. A play that follows before the
    // next collection still counts, since the stop is carried out first.
    track.pending = {.sound = sound, .stop = true, .gain = track.pending.gain};
}

void Audio::stop_all() {
    for (const Track& track : tracks_) stop(track.pending.sound);
}

bool Audio::playing(SoundId sound) const {
    const Track* track = find(sound);
    return track && track->seconds_left > 0;
}

void Audio::set_gain(SoundId sound, double gain, double fade_seconds) {
    if (!sound) return;
    Track& track = change(sound);
    track.target_gain = std::max(gain, 0.0);
    track.fade_seconds_left = fade_seconds;
    if (fade_seconds <= 0) track.pending.gain = track.target_gain;
}

double Audio::gain(SoundId sound) const {
    const Track* track = find(sound);
    return track ? track->pending.gain : 1;
}

void Audio::advance(double seconds) {
    for (Track& track : tracks_) {
        track.seconds_left = std::max(track.seconds_left - seconds, 0.0);
        if (track.fade_seconds_left <= 0) continue;
        // Dividing by the time still left keeps the fade linear: from 1 to 0 over 2 seconds, steps
        // of 0.5 take shares of 1/4 and 1/3, giving gains of 0.75 and 0.5.
        const double share = std::min(seconds / track.fade_seconds_left, 1.0);
        track.pending.gain = std::lerp(track.pending.gain, track.target_gain, share);
        track.fade_seconds_left -= seconds;
        track.changed = true;
    }
}

std::vector<SoundCommand> Audio::take_commands() {
    std::vector<SoundCommand> commands;
    for (Track& track : tracks_) {
        if (!track.changed) continue;
        commands.push_back(track.pending);
        // The gain is a lasting state and stays; stop, plays and loop are single requests that
        // would otherwise be sent again.
        track.pending = {.sound = track.pending.sound, .gain = track.pending.gain};
        track.changed = false;
    }
    return commands;
}

Audio::Track& Audio::change(SoundId sound) {
    const auto index = static_cast<std::size_t>(sound->index);
    if (index >= tracks_.size()) tracks_.resize(index + 1);
    Track& track = tracks_[index];
    track.pending.sound = sound;
    track.changed = true;
    return track;
}

const Audio::Track* Audio::find(SoundId sound) const {
    if (!sound) return nullptr;
    const auto index = static_cast<std::size_t>(sound->index);
    return index < tracks_.size() ? &tracks_[index] : nullptr;
}

}  // namespace qx
