/*
 * Creates things at the pointer from the armed spawn code. Each way of placing looks up the code's
 * row, does nothing if there is none, and then asks whether the row allows that way. Tap and paint
 * draw fresh random looks first, because a row may take its kind from the globals, and they leave
 * the code armed.
 */
#include "core/spawn_dispatch.h"

#include "gui/gui_button.h"
#include "model/spawn_codes.h"

namespace qx {
namespace {

/// These two keep the armed code and do not suspend placement, as all other buttons over the map do.
bool pointer_on_mode_button(const Game& game) {
    for (const Kind mode : {kind::paint, kind::spawneractivate}) {
        const auto* found = game.world.first<GuiButton>(mode);
        // The button may be absent from this world, and a hidden one must not swallow the tap.
        if (found != nullptr && found->shown() && found->button.mouse_over) return true;
    }
    return false;
}

void place(Game& game, const SpawnCode& row) {
    if (row.one_at_a_time && game.world.exists(row.kind)) return;
    game.world.create(row.next_kind(game.global), game.pointer_in_room(), row.layer);
}

void place_spawner(Game& game, const SpawnCode& row) {
    Globals& global = game.global;
    if (row.open_paths(global).spawner) {
        game.world.create(row.spawner, game.pointer_in_room(), row.spawner_layer);
    } else if (row.refused_as_spawner && global.allow) {
        global.cantusespawner = true;
        // Counted down once per update by the world controller; another refused tap starts it
        // afresh.
        global.cantusespawnertimer = 120;
    }
}

}  // namespace

void pick_next_looks(Game& game) {
    game.global.choosemilitia = game.random.pick(militia_kinds);
    game.global.choosezombie = game.random.pick(basic_zombies);
}

void place_by_tap(Game& game) {
    const Globals& global = game.global;
    pick_next_looks(game);
    const SpawnCode* row = find_spawn_code(global.spawn);
    if (row == nullptr || !global.Placeobject || pointer_on_mode_button(game)) return;

    // Spawner mode replaces the ordinary tap altogether: a row without an open spawner path places
    // nothing, not even its unit.
    if (global.spawner) {
        place_spawner(game, *row);
    } else if (row->open_paths(global).tap) {
        place(game, *row);
    }
}

void place_by_paint(Game& game) {
    // The P key sets this to 1 and the end of a drag sets it to 0, so one press of P covers one
    // stroke.
    if (game.global.dragging != 1) return;
    pick_next_looks(game);
    const SpawnCode* row = find_spawn_code(game.global.spawn);
    if (row != nullptr && row->open_paths(game.global).paint) place(game, *row);
}

void place_by_release(Game& game) {
    Globals& global = game.global;
    const SpawnCode* row = find_spawn_code(global.spawn);
    if (row == nullptr || !row->paths.release) return;

    // The same offset goes on both axes: with zoombuild 8, a pointer at (100, 200) places at (108,
    // 208).
    game.world.create(row->kind, game.pointer_in_room() + Vec2{global.zoombuild, global.zoombuild}, row->layer);
    global.spawn = 0;
}

}  // namespace qx
