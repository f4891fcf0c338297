#pragma once

#include <vector>

#include "runtime/assets.h"

namespace qx {

/// All that has happened to one sound since the mixer last asked, to be carried out in this order.
struct SoundCommand {
    SoundId sound{};
    bool stop = false;
    int plays = 0;
    bool loop = false;
    double gain = 1;
};

/// What is playing and how loud. It keeps time by itself, so the game behaves the same with no audio device.
/// Every call is O(1), and one that names no sound does nothing.
class Audio {
public:
    void play(SoundId sound);
    /// A sound that loops already goes on undisturbed.
    void loop(SoundId sound);
    void stop(SoundId sound);
    void stop_all();
    bool playing(SoundId sound) const;

    /// The gain belongs to the sound: it holds for every playing of it, now and later.
    void set_gain(SoundId sound, double gain, double fade_seconds = 0);
    double gain(SoundId sound) const;
    void set_master_gain(double gain) { master_gain_ = gain; }
    double master_gain() const { return master_gain_; }

    void advance(double seconds);
    /// At most one for each sound, however long nobody asked.
    std::vector<SoundCommand> take_commands();

private:
    struct Track {
        SoundCommand pending{};
        bool changed = false;
        double seconds_left = 0;  ///< infinite while it loops
        double target_gain = 1;
        double fade_seconds_left = 0;
    };

    Track& change(SoundId sound);
    const Track* find(SoundId sound) const;

    std::vector<Track> tracks_;  ///< by the sound's index
    double master_gain_ = 1;
};

}  // namespace qx
