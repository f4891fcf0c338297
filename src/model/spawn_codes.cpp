/*
 * Holds the fixed table that turns a spawn code into what it places, on which layer and by which
 * gestures. Small constexpr functions build the rows: tapped, painted and built set the paths, and
 * the others wrap a finished row and change one trait. Two sets of paths matter, because
 * SpawnCode::open_paths picks `paths` when global.allow is set and `free_paths` otherwise. Callers
 * reach the rows through spawn_codes or find_spawn_code, and nothing here changes at run time.
 */
#include "model/spawn_codes.h"

#include <algorithm>

namespace qx {
namespace {

// Leaves free_paths empty, so a row from here does nothing without the unlock until unlocked or
// unlocked_for_paint wraps it.
constexpr SpawnCode tapped(int code, Kind kind, Layer layer) {
    return {.code = code, .kind = kind, .layer = layer, .paths = {.tap = true}};
}

// Adds painting to a tapped row. The spawner path opens only if a spawner kind is given: code 9
// has none, so it can be tapped and painted but not placed as a spawner.
constexpr SpawnCode painted(int code, Kind kind, Layer layer, Kind spawner = no_kind) {
    SpawnCode row = tapped(code, kind, layer);
    row.paths.paint = true;
    row.paths.spawner = spawner != no_kind;
    row.spawner = spawner;
    return row;
}

constexpr SpawnCode zombie(int code, Kind kind, Kind spawner = no_kind) {
    return painted(code, kind, layer::ZombieUnits, spawner);
}

constexpr SpawnCode human(int code, Kind kind, Kind spawner = no_kind) {
    return painted(code, kind, layer::Units, spawner);
}

// Starts from tapped and not painted, so a stroke cannot place heroes.
constexpr SpawnCode hero(int code, Kind kind, Layer layer = layer::Units) {
    SpawnCode row = tapped(code, kind, layer);
    row.one_at_a_time = true;
    return row;
}

// The release stands in both sets, so open_paths gives the same answer with or without the unlock.
// Tap and paint stay closed.
constexpr SpawnCode built(int code, Kind kind, Layer layer) {
    return {.code = code, .kind = kind, .layer = layer, .paths = {.release = true}, .free_paths = {.release = true}};
}

// Copies the paths as they are at this point, so it must wrap a row whose paths are already
// complete. For code 11 that frees tap, paint and spawner together.
constexpr SpawnCode unlocked(SpawnCode row) {
    row.free_paths = row.paths;
    return row;
}

// Frees the stroke alone. Without the unlock, code 21 can be painted, but its tap and its spawner
// stay closed.
constexpr SpawnCode unlocked_for_paint(SpawnCode row) {
    row.free_paths.paint = true;
    return row;
}

// Changes only how spawner mode answers; the spawner path itself stays closed, since tapped and
// built never open it.
constexpr SpawnCode refused(SpawnCode row) {
    row.refused_as_spawner = true;
    return row;
}

// Stores which global to read, not its value, so next_kind follows later changes of that global.
// The row's own kind is then no longer what next_kind returns.
constexpr SpawnCode any_look(Kind MapGlobals::*pick, SpawnCode row) {
    row.pick = pick;
    return row;
}

// Replaces the default layer::Spawners for the spawner only; the unit itself keeps the layer of
// its row.
constexpr SpawnCode spawner_among_units(SpawnCode row) {
    row.spawner_layer = layer::Units;
    return row;
}

// Codes must be unique, because the search stops at the first match, but their order is free. Two
// codes may share a spawner, as 12 and 112 do with spawnercops.
constexpr SpawnCode table[] = {
    unlocked(any_look(&MapGlobals::choosezombie, zombie(1, kind::zombie, kind::spawnerzombie))),
    zombie(2, kind::zombiecop, kind::spawnerzombiecop),
    zombie(3, kind::zombiemilitary, kind::spawnerzombiemilitary),
    zombie(4, kind::zombiehellhound, kind::spawnerzombiehellhound),
    zombie(5, kind::zombieswatelite, kind::spawnerzombieswatelite),
    zombie(6, kind::zombieraider, kind::spawnerzombieraider),
    zombie(7, kind::zombieswateliteflame, kind::spawnerzombieswateliteFlamer),
    zombie(8, kind::zombiemedic, kind::spawnerzombiemedic1),
    zombie(9, kind::zombietank),
    zombie(10, kind::zombiemutatedhydra),
    zombie(500, kind::zombienightfeeder, kind::spawnerzombienightfeeder),
    zombie(501, kind::snowzombie, kind::spawnerzombiesnow),
    zombie(502, kind::zombieabomination),

    unlocked(human(11, kind::civilian, kind::spawnercivilian)),
    unlocked(any_look(&MapGlobals::choosemilitia, human(111, kind::civilianmilitia, kind::spawnercivilianmilitia))),
    unlocked(human(12, kind::cop, kind::spawnercops)),
    unlocked(human(112, kind::copshotgun, kind::spawnercops)),
    unlocked(human(13, kind::military, kind::spawnersoldier)),
    unlocked(human(113, kind::militarysniper, kind::spawnersoldier)),
    human(14, kind::swatelite, kind::spawnerswat),
    human(15, kind::hazmat, kind::spawnerswatflame),
    human(16, kind::medic, kind::spawnermedic),
    human(17, kind::militaryheavyrpg),
    human(18, kind::firefighter),
    human(19, kind::swatelitesmg, kind::spawnerswat),
    spawner_among_units(human(20, kind::militaryrifle, kind::spawnerrifle)),
    unlocked_for_paint(human(21, kind::raiderbasic, kind::spawnerraiders)),
    unlocked_for_paint(human(23, kind::raidermarksman)),

    hero(81, kind::jackhero),
    hero(82, kind::frank),
    hero(83, kind::zoey),
    hero(84, kind::marco),
    hero(85, kind::jailer, layer::ZombieUnits),

    tapped(22, kind::raidervan, layer::Units),
    refused(tapped(31, kind::copcar, layer::Vehicles)),
    refused(tapped(32, kind::militarytruck, layer::Vehicles)),
    refused(tapped(33, kind::swatvan, layer::Vehicles)),
    refused(tapped(34, kind::ambulance, layer::Vehicles)),
    tapped(35, kind::helistop, layer::VehicleObjective),
    tapped(36, kind::tank, layer::Vehicles),
    tapped(37, kind::APC, layer::Vehicles),
    tapped(38, kind::chinook, layer::Aircraft),

    unlocked(refused(tapped(41, kind::targetnuke, layer::Explosions))),
    painted(42, kind::bombsmall, layer::Explosions),
    painted(43, kind::bombmedium, layer::Explosions),
    painted(44, kind::bombhuge, layer::Explosions),
    painted(45, kind::minebomb, layer::Bullets),

    refused(built(51, kind::metalbarricade, layer::Barricades)),
    refused(built(52, kind::concretebarricade, layer::Barricades)),
    refused(built(53, kind::woodbarricade, layer::Barricades)),
    refused(built(54, kind::sandbags, layer::Barricades)),
    built(55, kind::tower, layer::Towers),
    built(56, kind::mgturret, layer::Towers),
    built(57, kind::turretthriveteir2, layer::Towers),
    built(58, kind::metalfence, layer::Barricades),
    built(59, kind::woodplanks, layer::Barricades),
    built(200, kind::floorwood, layer::Floor),
    built(201, kind::floorwood2, layer::Floor),
    built(202, kind::floortile, layer::Floor),
    built(203, kind::floortile2, layer::Floor),
    built(204, kind::floorcarpet, layer::Floor),
    built(205, kind::floorcarpet2, layer::Floor),
    built(600, kind::floodlightrotate, layer::Streetlights),
    built(601, kind::lamprotate, layer::Streetlights),
    built(602, kind::generatorrotate, layer::Buildings),
    built(603, kind::campfirerotate, layer::Buildings),
    built(604, kind::matieralgenerator, layer::Buildings),
    built(700, kind::rotategate, layer::Barricades),
    built(1000, kind::drywallrotate, layer::Buildings),
    built(1001, kind::woodrotate, layer::Buildings),
    built(1002, kind::brickrotate, layer::Buildings),
    built(1003, kind::metalrotate, layer::Buildings),
    built(1004, kind::windowrotate, layer::Buildings),
    built(1005, kind::doorrotate, layer::Doors),
};

}  // namespace

// The view stays valid for the whole run, since the table has static storage.
std::span<const SpawnCode> spawn_codes() {
    return table;
}

// A linear search over the codes. A miss ends at the end of the table, which is turned into null
// so that callers need not know where the table ends.
const SpawnCode* find_spawn_code(int code) {
    const auto* row = std::ranges::find(table, code, &SpawnCode::code);
    return row == std::end(table) ? nullptr : row;
}

}  // namespace qx
