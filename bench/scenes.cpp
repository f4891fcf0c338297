/*
 * Fills a town with the crowds that the measures run on. Units are placed through the town's own
 * scatter, and scenes with soldiers share a helper that also switches on their AI. A scene sets up
 * its walls and settings before the units, since the search for free ground has to see the walls.
 */
#include "scenes.h"

#include "model/human_record.h"

namespace qx::bench {
namespace {

// Reaches from 30 to 2970 on both axes.
constexpr Box whole_town = Box::around(Town::middle, {1470, 1470});

// The loop reaches every human in the world, not just those scattered here. Siege therefore calls
// this before it adds its civilians.
void muster(Town& town, int units, const Box& area) {
    town.scatter({kind::military, kind::cop, kind::militaryrifle, kind::copshotgun}, units, area);
    for (auto& human : town.game.world.all<HumanRecord>(kind::humanP)) human.AIcontrol = human.AIactivate = true;
}

}  // namespace

void outbreak(Town& town, int units) {
    town.scatter({kind::civilian, kind::zombie}, units, whole_town);
}

void open_crowd(Town& town, int units) {
    constexpr double margin = 50;
    town.game.enter(rm_arena);
    town.scatter({kind::zombie, kind::civilian}, units, town.game.world.area().grown(-margin));
}

void horde(Town& town, int units) {
    town.scatter({kind::zombie}, units, whole_town);
}

void firefight(Town& town, int units) {
    // Of 10,000 units 1,000 are armed and 9,000 are zombies. Subtracting the rounded tenth keeps
    // the total exact.
    muster(town, units / 10, whole_town);
    town.scatter({kind::zombie}, units - units / 10, whole_town);
}

void siege(Town& town, int units) {
    constexpr Box yard = Box::around(Town::middle, {320, 320});
    town.game.global.zombieAI = true;
    town.wall_in(yard, kind::doorhorizontal);
    muster(town, units / 10, yard);
    town.scatter({kind::civilian}, units / 10, yard);
    // The yard itself is left out, so the zombies start in a ring around it that is as wide as
    // their aggro range.
    town.scatter({kind::zombie}, units - units / 5, yard.grown(town.game.global.aggrorange), yard);
}

void apart(Town& town, int units) {
    constexpr double depth = 500;
    constexpr auto edge = whole_town;
    muster(town, units / 2, {edge.left, edge.top, edge.left + depth, edge.bottom});
    town.scatter({kind::zombie}, units / 2, {edge.right - depth, edge.top, edge.right, edge.bottom});
}

void nuke(Town& town, int units) {
    town.scatter({kind::civilian, kind::zombie}, units, Box::around(Town::middle, {750, 750}));
    town.game.world.create(kind::explosionnuke, Town::middle);
}

}  // namespace qx::bench
