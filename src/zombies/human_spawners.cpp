/*
 * Sends out human recruits from fixed posts for as long as the post holds. Each tick arms the next
 * one, then makes a recruit if the game is running, the cap is not reached and no zombie is too
 * near. Contact ends a post: a zombie turns it into the matching zombie spawner, while an enemy or
 * a nuclear blast simply removes it. The table at the end supplies all the differences between
 * posts.
 */
#include <span>

#include "model/actor.h"
#include "model/remove_tool.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"
#include "zombies/topics.h"

namespace qx {
namespace {

/// How often a spawner ticks, and how near a zombie may come before nobody dares step out.
struct Cadence {
    int period = 240;
    int sluggish_period = 600;  ///< at 50 frames a second or below
    double safe_distance = 10;
};

// Civilians and militia step out four times as often as the rest at a good frame rate, but want
// twice the distance from zombies.
constexpr Cadence townsfolk{60, 240, 20};

struct HumanSpawnerTraits {
    Kind kind;
    SpriteId look;
    // The span does not own its kinds, so they must live as long as the traits do.
    std::span<const Kind> recruits;  ///< the first of them is the class that the cap counts
    Kind overrun;
    Cadence cadence{};
    int cap = 50;
    Kind enemy = kind::raiderbasic;
    Kind MapGlobals::*pick = nullptr;  ///< the global, if any, that remembers the latest recruit's kind
};

class HumanSpawner : public Actor {
public:
    explicit HumanSpawner(const HumanSpawnerTraits& traits) : traits_(traits) { set_look(traits.look); }

    static void contacts(Contacts& on, const HumanSpawnerTraits& traits) {
        on(kind::zombie, &HumanSpawner::fall_to_zombies);
        on(traits.enemy, &HumanSpawner::meet_enemy);
        on(kind::explosionnuke, &HumanSpawner::destroy);
    }

    // The first tick comes after 30 frames, so a new post does not wait out a whole period.
    void on_create() override { arm(tick, 30); }

    void on_timer(int /*slot*/) override {
        // At 51 frames a second a default post waits 240 frames, at 50 it waits 600.
        arm(tick, fps() > 50 ? traits_.cadence.period : traits_.cadence.sluggish_period);
        if (may_recruit()) recruit();
        // The distance test keeps shadows from piling up, as one within 5 serves for later ticks
        // too.
        if (farther_than(kind::attackhumansshadow, 5)) create_here(kind::attackhumansshadow);
    }

    void on_press() override { remove_by_tool(*this); }

private:
    enum Timer { tick };

    // The cap looks at the count in the whole world, so all posts of a kind share it.
    bool may_recruit() const {
        return !global().pause && world().count(traits_.recruits.front()) < traits_.cap &&
               farther_than(kind::zombie, traits_.cadence.safe_distance);
    }

    void recruit() {
        const Kind made = random().pick(traits_.recruits);
        // Stored before the recruit is made, so that the global already names its kind while it is
        // being created.
        if (traits_.pick != nullptr) global().*traits_.pick = made;
        create_here(made);
    }

    void fall_to_zombies() {
        destroy();
        create_here(traits_.overrun);
    }

    // In peace mode both sides stay, and the post goes on recruiting.
    void meet_enemy() {
        if (!global().peacemode) destroy();
    }

    const HumanSpawnerTraits& traits_;
};

// Gives each list of kinds a constant array with static storage, which the spans in the table can
// point into for the whole run.
template <Kind... Kinds>
constexpr Kind any_of[] = {Kinds...};

// The rows without field names rely on the order of the fields in HumanSpawnerTraits, so a new
// field must not be put among the first four.
constexpr HumanSpawnerTraits spawners[] = {
    {kind::spawnercops, spr_spawnercops, any_of<kind::cop, kind::copshotgun>, kind::spawnerzombiecop},
    {kind::spawnersoldier, spr_spawnersoldier, any_of<kind::military, kind::militarysniper>,
     kind::spawnerzombiemilitary},
    {kind::spawnerswat, spr_spawnerswat, any_of<kind::swatelite, kind::swatelitesmg>, kind::spawnerzombieswatelite},
    {kind::spawnerswatflame, spr_spawnerswatflame, any_of<kind::hazmat>, kind::spawnerzombieswateliteFlamer},
    {kind::spawnermedic, spr_spawnermedic, any_of<kind::medic>, kind::spawnerzombiemedic1},
    {kind::spawnerrifle, spr_spawnerrifle, any_of<kind::militaryrifle>, kind::spawnerzombieswatelite},
    {.kind = kind::spawnerraiders,
     .look = spr_spawnerraiders,
     .recruits = any_of<kind::raiderbasic>,
     .overrun = kind::spawnerzombieraider,
     .enemy = kind::humanP},
    {.kind = kind::spawnercivilian,
     .look = spr_spawnercivilian,
     .recruits = any_of<kind::civilian>,
     .overrun = kind::spawnerzombie,
     .cadence = townsfolk,
     .cap = 500},
    {.kind = kind::spawnercivilianmilitia,
     .look = spr_spawnercivilianmilitia,
     .recruits = militia_kinds,
     .overrun = kind::spawnerzombie,
     .cadence = townsfolk,
     .pick = &MapGlobals::choosemilitia},
};

}  // namespace

void add_human_spawners(Catalog& catalog) {
    for (const auto& traits : spawners) catalog.add<HumanSpawner>(traits);
}

}  // namespace qx
