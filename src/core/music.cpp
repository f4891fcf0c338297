/*
 * Plays a random track at intervals and changes the zombies' current sound much more often. Each
 * of the two timers rearms itself when it fires, so both run for as long as the actor lives.
 */
#include "core/topics.h"
#include "model/actor.h"
#include "model/soundtrack.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

constexpr int track_period = 9120;
constexpr int zombie_sound_period = 10;

/// Starts the map's tracks, and keeps changing which sound the zombies make.
class BackgroundMusic final : public Actor {
public:
    void on_create() override {
        // The first track starts one frame after creation, the later ones 9120 frames apart.
        arm(next_track, 1);
        arm(next_zombie_sound, zombie_sound_period);
    }

    void on_timer(int slot) override {
        if (slot == next_track) {
            arm(next_track, track_period);
            audio().play(random().pick(map_tracks));
        } else {
            arm(next_zombie_sound, zombie_sound_period);
            // Only stores the choice in the globals; nothing is played here.
            global().turnsound = random().pick(zombie_sounds);
        }
    }

private:
    enum Timer { next_zombie_sound = 0, next_track = 11 };
};

}  // namespace

void add_music(Catalog& catalog) {
    catalog.add<BackgroundMusic>(kind::backgroundmusic);
}

}  // namespace qx
