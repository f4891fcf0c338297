#pragma once

#include <array>

#include "model/sounds.h"
#include "runtime/audio/audio.h"

namespace qx {

inline constexpr std::array<SoundId, 3> map_tracks{sound1, sound2, sound3};

inline void stop_map_music(Audio& audio) {
    for (const SoundId track : map_tracks) audio.stop(track);
}

/// Ends the title's music and thunder. The wind blows on until a map starts.
inline void stop_title_music(Audio& audio) {
    audio.stop(TitleBackground);
    audio.stop(sd_thunder);
}

/// What `global.turnsound` is drawn from.
inline constexpr std::array<SoundId, 3> zombie_sounds{sd_zombie1, sd_zombie2, sd_zombie3};

}  // namespace qx
