#pragma once

#include "zombies/undead.h"
#include "zombies/zombie_traits.h"

namespace qx {

struct ZombieSpawnerTraits {
    Kind kind;
    SpriteId look;
    Kind brood = no_kind;  ///< none for any of the basic zombies
    ZombieHealth health = times_setting(100);
    double scale = 0.35;
    int sluggish_fps = 55;  ///< at this rate or below it ticks a quarter as often
};

/// A nest that is shot at like a zombie, but only stands and breeds.
class ZombieSpawner : public Undead {
public:
    explicit ZombieSpawner(const ZombieSpawnerTraits& traits) : traits_(traits) { set_look(traits.look); }

    static void contacts(Contacts& on);

    void on_create() override;
    void on_timer(int slot) override;
    void on_press() override;
    void on_end_update() override;

private:
    enum Timer { breed };

    const ZombieSpawnerTraits& traits_;
};

/// `kind`, or for none a basic zombie of any look.
Kind zombie_to_raise(const Actor& source, Kind kind = no_kind);

}  // namespace qx
