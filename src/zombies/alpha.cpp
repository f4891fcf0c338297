#include "runtime/world/catalog.h"
#include "zombies/topics.h"
#include "zombies/zombie.h"

namespace qx {
namespace {

/// The Alpha or a copy of it. It has no burning look, and keeps whichever it had when it caught fire.
class Abomination : public Zombie {
public:
    using Zombie::Zombie;

private:
    void show_close_up() override {
        if (!onfire) set_sprite(traits_.look);
    }
};

/// It sheds small copies while humans are in range, and regrows them while it feeds.
class Alpha : public Abomination {
public:
    using Abomination::Abomination;

private:
    void detail_tick() override {
        Abomination::detail_tick();
        if (zombiespawncount > 0 && nearer_than(kind::humanPC, global().aggrorange)) {
            create_here(kind::zombieabominationsmall);
            --zombiespawncount;
        }
        if (nearer_than(kind::humanPC, 5)) ++zombiespawncount;
    }

    int zombiespawncount = 50;
};

class AlphaCopy : public Abomination {
public:
    using Abomination::Abomination;

    void on_create() override {
        Abomination::on_create();
        animate(2);
    }

private:
    void wander_tick() override {
        stroll_if_ready();
        if (farther_than(kind::zombieabomination, 100)) face_nearest(kind::zombieabomination);
    }
};

/// What sets the three sizes apart. The speeds are added to the player's setting.
struct Size {
    Kind kind;
    Kind body;
    double health;
    double scale;
    double walk;
    double lunge;
    double path;
};

constexpr ZombieTraits abomination(Size size) {
    return {.kind = size.kind,
            .health = times_setting(size.health),
            .scale = {size.scale, size.scale},
            .look = spr_zombieabomination,
            .body = size.body,
            .gait = {.walk = above_setting(size.walk),
                     .lunge = above_setting(size.lunge),
                     .path = above_setting(size.path)},
            .detail_period = by_zoom_less_frame};
}

constexpr Size full_size{.kind = kind::zombieabomination,
                         .body = kind::zombieabominationdead,
                         .health = 5000,
                         .scale = 0.6,
                         .walk = 0.2,
                         .lunge = 0.2,
                         .path = 0.2};

constexpr Size copies[] = {
    {.kind = kind::zombieabominationsmall,
     .body = kind::zombieabominationdeadsmall,
     .health = 50,
     .scale = 0.1,
     .walk = 0.5,
     .lunge = 1,
     .path = 0.6},
    {.kind = kind::zombieabominationsmaller,
     .body = kind::zombieabominationdeadsmaller,
     .health = 10,
     .scale = 0.05,
     .walk = 0.8,
     .lunge = 1.2,
     .path = 0.8},
};

}  // namespace

void add_alphas(Catalog& catalog) {
    catalog.add<Alpha>(abomination(full_size));
    for (const Size& size : copies) catalog.add<AlphaCopy>(abomination(size));
}

}  // namespace qx
