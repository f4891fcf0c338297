/*
 * Sets up a healer whose own code restores nobody's health: he keeps a flag raised, keeps his
 * distance and shows whether somebody is near enough to treat. The flag is raised at creation and
 * again at each zombie tick. Two rows share the class, the second taken from the first.
 */
#include "model/sprites.h"
#include "runtime/world/catalog.h"
#include "units/common/regular.h"
#include "units/common/unit.h"
#include "units/services/topics.h"

namespace qx::units {
namespace {

/// He only has to be there: it is the wounded who look for him, at their own upkeep.
class Medic : public Unit {
public:
    using Unit::Unit;

    void on_create() override {
        Unit::on_create();
        healingactivate = true;
    }

protected:
    void zombie_fire_tick() override {
        // Raised anew here, so if other code lowers it, it stays down no longer than until his
        // next tick.
        healingactivate = true;
        Unit::zombie_fire_tick();
        // Comes after the base tick, so that a picture chosen there does not replace this one.
        // Frame 1 is the second and last of his Sheet<2>.
        if (!global().pause && within(kind::humanP, medic_reach)) animation = treating_frame;
    }

private:
    static constexpr int treating_frame = 1;
};

constexpr UnitTraits medic = varied(regular, [](UnitTraits& row) {
    row.kind = kind::medic;
    row.zombie = kind::zombiemedic;
    row.health = {.full = 300, .heal_cap = 0};
    row.look = {.body = Sheet<2>{spr_medic}, .block = spr_medicblock, .marks_over_body = true};

    // Medics who are placed together do not tick in step.
    row.timers.zombie_fire = row.timers.upkeep = every(30).doubled_when_far().halved_when_slow().first_after(1, 30);
    row.timers.wander = every(100, 600).first_after(1, 30);
    row.timers.drip = row.timers.human_fire = {};

    row.weapon = {.from_zombies = keep_distance({25, 75}, 100),
                  .from_humans = {{{Band::stop_beyond, {25, 75}}, {Band::walk_beyond, {100}}}}};
    row.ai.zombies.turn = turn_at_walls(2);
    row.ai.wanders_beyond = 100;
    row.ai.faces_zombies_on_patrol = false;

    row.bite = {.damage = 1, .infects = false, .taint = Bite::Taint::unscreened_touch};
    row.takes_infect_tool = false;
    row.command.bar = colour::white;
    row.crowding = {kind::humanPC, Crowding::Push::always};
    row.spawner = kind::spawnermedic;
});

// Starts from the finished medic row, so health, timers and movement follow any change made there.
constexpr UnitTraits allied_medic = varied(medic, [](UnitTraits& row) {
    row.kind = kind::medicthrivecantsave;
    row.control = Control::none;
});

}  // namespace

void add_medics(Catalog& catalog) {
    for (const UnitTraits& row : {medic, allied_medic}) catalog.add<Medic>(row);
}

}  // namespace qx::units
