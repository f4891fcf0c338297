/*
 * Runs the zombies that are too far from humans to need a full mind. Each keeps walking and
 * strolling with most of the usual timers stopped, and its chase tick does little more than
 * measure the distance to the nearest human. Once one is within the aggro range, it swaps itself
 * for its waking twin.
 */
#include <utility>

#include "model/obstacle_record.h"
#include "model/remove_tool.h"
#include "model/world_borders.h"
#include "runtime/world/catalog.h"
#include "zombies/basic_zombies.h"
#include "zombies/topics.h"
#include "zombies/zombie.h"

namespace qx {
namespace {

constexpr Hit dormant_hits[] = {
    {kind::pistolcop, {15, 30}},   {kind::shotguncop, {5, 15}},           {kind::riflemilitary, {20, 40}},
    {kind::snipermilitary, {100}}, {kind::snipermilitarynopoints, {100}}, {kind::bulletstormbullet, {10, 25}},
    {kind::APCbullet, {20, 40}},
};

/// The cheap stand-in for a zombie far from every human: it only wanders, and watches for one to come in range.
class DormantZombie : public Zombie {
public:
    using Zombie::Zombie;

    static void contacts(Contacts& on) {
        Zombie::contacts(on);
        take_hits(on, dormant_hits);
        // Flame is not in the table of hits because it sets the zombie alight through catch_fire.
        on(kind::flame, &DormantZombie::catch_fire, 0.2);
        on(kind::block, &DormantZombie::meet_standing_block);
        on.ignore(kind::humanPC);
        for (const Kind border : world_borders) on(border, &DormantZombie::drift_off_border);
    }

    void on_create() override {
        Zombie::on_create();
        headshotchance = random().one_in(4);
        // Zombie::on_create has to run first, or the timers that it arms would outlast this loop.
        for (const Timer unused : {ready, plan, lunge_end}) stop(unused);
    }

    void on_update() override { keep_walking(); }

    void on_hold() override { remove_by_tool(*this); }

private:
    void chase_tick() override {
        arm(chase, by_zoom_and_rate(*this));
        halt_in_pause();
        set_image_angle(direction());
        // Only the twin of the first basic zombie sets this flag. The other five leave it alone.
        if (kind() == kind::zombielower) allowflip = true;
        if (nearer_than(kind::humanP, global().aggrorange)) swap_for_twin();
    }

    void wander_tick() override {
        if (!global().pause) stroll();
    }

    /// It is worth no experience.
    void die() override { destroy(); }
    // Gives the same answer for the zombie's whole life, one in four of them being true.
    bool head_shot() override { return headshotchance; }

    void meet_standing_block(ObstacleRecord& block) {
        if (block.wall_health > 0) meet_block(block);
    }

    void drift_off_border(Instance& border) { rebound(border); }

    bool headshotchance = false;  ///< drawn once, for every SMG round that it will take
};

}  // namespace

void add_dormant_zombies(Catalog& catalog) {
    // Each row is copied because the table is constant and the swap needs to write. The row of
    // zombie and zombielower is thus registered as zombielower, with zombie as the twin to wake
    // into.
    for (ZombieTraits traits : basic_zombie_traits) {
        std::swap(traits.kind, traits.twin);
        catalog.add<DormantZombie>(traits);
    }
}

}  // namespace qx
