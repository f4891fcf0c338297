// The hellhound and the zombie tank, which never were human.

#include "model/footing.h"
#include "model/obstacle_record.h"
#include "runtime/world/catalog.h"
#include "zombies/topics.h"
#include "zombies/zombie.h"

namespace qx {
namespace {

/// It hunts the humans themselves, not their markers, and charges blindly where a zombie would plan a path.
class Hellhound : public Zombie {
public:
    using Zombie::Zombie;

    static void contacts(Contacts& on) {
        Zombie::contacts(on);
        on(kind::block, &Hellhound::slide_along);
    }

    // Sets the walking speed afresh at each update, so a speed set elsewhere lasts only until the
    // next one, unless the game is paused or the hound is held. The test for a paused application
    // comes last because it must win over the walking speed.
    void on_update() override {
        if (!global().pause && !zombiestopmoving) set_speed(traits_.gait.walk.under(global()));
        if (host().app_paused()) set_speed(0);
    }

private:
    void chase_tick() override {
        arm(chase, 20);
        absorb_medic_aura();
        look_for(kind::humanPC);
        if (eager()) hunt();
        halt_in_pause();
        wear_against_shield();
    }

    // A human in sight may be as far off as the aggro range. Without sight the hound must be
    // engaged, walls must be destructible and the human must be within 50.
    void hunt() {
        if (lineofsight && nearer_than(kind::humanPC, global().aggrorange)) {
            run_at(kind::humanPC, 1);
        } else if (engage && global().destructible && nearer_than(kind::humanPC, 50)) {
            run_at(kind::humanPC, 1);
            animate(1);  // it claws at a wall even while it is held
        }
    }

    // The delay is drawn anew each time, from 10 to 1200, so that hounds do not all turn on their
    // prey in step.
    void plan_tick() override {
        arm(plan, random().real(10, 1200));
        if (eager() && engage && world().exists(kind::humanP) && farther_than(kind::humanP, 20))
            run_at(kind::humanP, 2);
    }

    void wander_tick() override {
        if (stroll_if_ready()) animate(0.5);
    }

    // Turning is enough to charge, since on_update supplies the speed along the new heading. The
    // pace only sets how fast the picture animates.
    void run_at(Kind prey, double pace) {
        face_nearest(prey);
        attackhumans = false;
        if (!zombiestopmoving) animate(pace);
    }

    // A block with no wall health left does not hold it up.
    void slide_along(ObstacleRecord& block) {
        if (block.wall_health > 0) step_back_from(*this, block, 0.1);
    }
};

// It differs from a plain zombie only in how it meets blocks and water. Its ticks are all
// inherited.
class ZombieTank : public Zombie {
public:
    using Zombie::Zombie;

    static void contacts(Contacts& on) {
        Zombie::contacts(on);
        on(kind::block, &ZombieTank::shove);
        on.ignore(kind::water);  // a lake is not to be shoved
    }

private:
    // The arguments stand the other way round than in Hellhound::slide_along, so here it is the
    // block that gives way.
    void shove(ObstacleRecord& block) {
        if (block.wall_health > 0) step_back_from(block, *this, 0.1);
    }
};

// The fixed start of 0.2 holds only until the first update that is not paused, when on_update puts
// the walking speed in its place.
constexpr ZombieTraits hellhound{.kind = kind::zombiehellhound,
                                 .health = plus_setting(100),
                                 .scale = {0.15, 0.15},
                                 .look = spr_hellhound,
                                 .burning_look = spr_hellhoundburn,
                                 .body = kind::zombiedeaddog,
                                 .gait = {.start = {.fixed = 0.2}, .walk = above_setting(0.5)},
                                 .detail_period = every<40>,
                                 .cries_at_birth = false,
                                 .death_sound = sd_hellhounddeath};

constexpr ZombieTraits giant{.kind = kind::zombietank,
                             .health = plus_setting(1500),
                             .scale = {0.8, 0.8},
                             .look = spr_zombieGrellwalking,
                             .burning_look = spr_zombiegrellburning,
                             .body = kind::zombiedeadtank,
                             .gait = {.start = at_setting}};

}  // namespace

void add_beasts(Catalog& catalog) {
    catalog.add<Hellhound>(hellhound);
    catalog.add<ZombieTank>(giant);
}

}  // namespace qx
