/*
 * Derives the rarer soldier kinds from the shared soldier row and registers all of them. A row
 * holds data alone; the class it is added under decides whether the unit stands down, throws
 * grenades or can be rescued.
 */
#include "units/military/soldier_kinds.h"

#include "runtime/world/catalog.h"
#include "units/military/soldier.h"
#include "units/military/topics.h"

namespace qx::units {
namespace {

/// Only dresses a map.
class DesertSoldier : public Actor {
public:
    DesertSoldier() { set_look(spr_desertsoldier); }

    void on_create() override { set_scale(soldier.look.scale); }
};

constexpr UnitTraits marksman = varied(soldier, [](UnitTraits& row) {
    row.kind = kind::militaryrifle;
    row.health = {.full = 200};
    row.look.body = Sheet<2>{spr_Soldierblue};
    row.look.infected = Sheet<2>{spr_Soldierblueinfected};
    row.timers.zombie_fire = every(20, 24).halved_when_slow();
    // Changes both shots in place, so each keeps its own hush rule and reload threshold, 70
    // against zombies and 50 against humans.
    for (Shot* shot : {&row.weapon.at_zombies, &row.weapon.at_humans}) {
        shot->range = 400;
        shot->volley.projectile = kind::riflemilitarybig;
        shot->report.sound = sd_riflebig;
    }
    row.weapon.from_zombies = keep_distance({100, 150}, 150);
    row.spawner = kind::spawnerrifle;
});

constexpr UnitTraits sniper = varied(soldier, [](UnitTraits& row) {
    row.kind = kind::militarysniper;
    row.weapon = sniper_rifle;
    // Once aimed, he stays on frame 3, since lower_weapon then leaves the animation alone.
    row.weapon.stays_raised = true;
    row.crew_vehicle = no_kind;
});

constexpr Weapon rocket_launcher = varied(assault_rifle, [](Weapon& weapon) {
    weapon.at_humans.volley = {.projectile = kind::rpgrocket, .speed = &MapGlobals::shotgunspeed};
    // Copied before the zombie settings below, which would otherwise be lost. The copy also brings
    // the humans' reload threshold of 50 in place of 70.
    weapon.at_zombies = weapon.at_humans;
    weapon.at_zombies.volley.spread = 1;
    // With no upper bound given, most equals least and the draw is always 15.
    weapon.at_zombies.cooldown = {15};
    weapon.at_zombies.report = {sd_rocketstart, 0.3, Report::Hush::zoomed_out_or_as_is};
});

constexpr UnitTraits rpg_soldier = varied(soldier, [](UnitTraits& row) {
    row.kind = kind::militaryheavyrpg;
    row.look.body = Sheet<2>{spr_soldierheavy};
    row.look.infected = Sheet<2>{spr_soldierheavyinfected};
    row.look.drawn_outside = true;
    row.timers.zombie_fire = every(60).halved_when_slow();
    // Restores the regular period, as this kind is a plain Unit and has no alertness for the
    // soldier's wander tick to renew.
    row.timers.wander = regular.timers.wander;
    row.timers.human_fire = every(300).halved_when_slow();
    row.weapon = rocket_launcher;
    row.crowding.push = Crowding::Push::always;
    row.crew_vehicle = no_kind;
});

}  // namespace

void add_soldiers(Catalog& catalog) {
    // Rifleman adds grenades to the alertness of Soldier, which the next line uses without them.
    for (const UnitTraits& row : {soldier, allied_soldier}) catalog.add<Rifleman>(row);
    for (const UnitTraits& row : {marksman, sniper}) catalog.add<Soldier>(row);
    for (const UnitTraits& row : {rpg_soldier, mercenary}) catalog.add<Unit>(row);
    catalog.add<StrandedSoldier>(stranded_soldier);
    catalog.add<DesertSoldier>(kind::desertsoldier);
}

}  // namespace qx::units
