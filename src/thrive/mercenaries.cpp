// The mercenaries whom a map places, and whom the player does not command as they stand.

#include "runtime/world/catalog.h"
#include "thrive/topics.h"
#include "units/military/soldier.h"
#include "units/military/soldier_kinds.h"

namespace qx::units {
namespace {

constexpr UnitTraits allied_mercenary = varied(allied_soldier, [](UnitTraits& row) {
    row.kind = kind::mercthriveCANTSAVE;
    row.look.body = Sheet<2>{spr_mercthrive};
    row.weapon.at_zombies = blind_fire(rifle_shot_at_zombies, kind::riflemilitarytower);
});

constexpr UnitTraits stranded_mercenary = varied(stranded_soldier, [](UnitTraits& row) {
    row.kind = kind::mercthrivesave;
    row.look.body = spr_mercthrivesave;
    row.timers.zombie_fire = every(20, 24).halved_when_slow();
    row.weapon.at_zombies = blind_fire(rifle_shot_at_zombies, kind::riflemilitarybig);
});

/// Holds out until he is fetched, and then joins as a marksman. He has one picture for all occasions.
class StrandedMercenary final : public Rifleman {
public:
    using Rifleman::Rifleman;

private:
    void view_tick() override { note_outside(); }

    void upkeep_tick() override {
        Rifleman::upkeep_tick();
        if (!removed()) rescue(*this, kind::militaryrifle);
    }
};

constexpr UnitTraits waiting_mercenary = varied(mercenary, [](UnitTraits& row) {
    row.kind = kind::mercsave;
    row.look.body = Sheet<4>{spr_mercsaveme};
    row.look.infected = Sheet<4>{spr_mercsavemeinfected};
    row.look.drawn_outside = false;
    Shot& rifle = row.weapon.at_zombies;
    rifle = rifle_shot_at_zombies;
    rifle.volley.projectile = kind::riflemilitarynopoints;
    rifle.reloaded_at = mercenary.weapon.at_zombies.reloaded_at;
    row.other_weapon->at_zombies.volley.projectile = kind::snipermilitarynopoints;
});

/// Stands his ground in Free Play, deaf to orders, until a hero comes by to hire him.
class WaitingMercenary final : public Unit {
public:
    using Unit::Unit;

    void on_tap() override {
        const Globals& state = global();
        const bool ordered = selected && allowmove && !AIactivate && state.Placeobject && !state.pause;
        if (ordered && !state.patrolmode) stophere = patrolling = false;
    }

private:
    void view_tick() override {
        constexpr double hiring_range = 50;
        if (!nearer_than(kind::hero, hiring_range)) return Unit::view_tick();
        destroy();
        audio().play(sd_transform);
        create_here(kind::merc, layer::Units);
    }
};

}  // namespace
}  // namespace qx::units

void qx::add_placed_mercenaries(Catalog& catalog) {
    using namespace units;
    catalog.add<Rifleman>(allied_mercenary);
    catalog.add<StrandedMercenary>(stranded_mercenary);
    catalog.add<WaitingMercenary>(waiting_mercenary);
}
