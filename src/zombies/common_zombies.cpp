// The zombies that humans turn into: the plain ones, and those that still wear their uniforms.

#include "runtime/world/catalog.h"
#include "zombies/basic_zombies.h"
#include "zombies/topics.h"
#include "zombies/zombie.h"

namespace qx {
namespace {

/// Others rally to it and heal near it, by their own ticks. It rallies to nobody.
class MedicZombie : public Zombie {
public:
    using Zombie::Zombie;

    void on_create() override {
        Zombie::on_create();
        stop(rally);
    }
};

constexpr Gait brisk_start{.start = at_setting};

constexpr ZombieTraits uniformed[] = {
    {.kind = kind::zombiecop,
     .health = times_setting(150),
     .look = spr_zombiecop,
     .body = kind::zombiedeadcop,
     .gait = brisk_start},
    {.kind = kind::zombieraider,
     .health = plus_setting(150),
     .look = spr_zombieraider,
     .burning_look = spr_zombieburningraider,
     .body = kind::zombiedeadraider,
     .gait = brisk_start},
    {.kind = kind::zombieswatelite,
     .health = plus_setting(200),
     .scale = {0.35, 0.3},
     .look = spr_zombieswatelite,
     .burning_look = spr_zombieburningraider,
     .body = kind::zombiedeadswat,
     .gait = brisk_start},
    {.kind = kind::zombiemilitary,
     .health = plus_setting(250),
     .look = spr_zombiemilitary,
     .body = kind::zombiedeadmilitary,
     .gait = brisk_start},
    // A collector that falls dormant wakes as a plain zombie.
    {.kind = kind::zombiecollector,
     .look = spr_zombiecollector,
     .body = kind::zombiedeadcollector,
     .twin = kind::zombielower1,
     .detail_period = by_zoom_less_frame},
};

constexpr ZombieTraits medic{.kind = kind::zombiemedic,
                             .health = plus_setting(250),
                             .scale = {0.4, 0.4},
                             .look = spr_zombiemedic,
                             .body = kind::zombiedeadmedic,
                             .gait = brisk_start};

}  // namespace

void add_common_zombies(Catalog& catalog) {
    for (const auto& traits : basic_zombie_traits) catalog.add<Zombie>(traits);
    for (const auto& traits : uniformed) catalog.add<Zombie>(traits);
    catalog.add<MedicZombie>(medic);
}

}  // namespace qx
