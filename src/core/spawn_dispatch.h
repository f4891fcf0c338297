#pragma once

// Turns the armed spawn code into things on the map, at the pointer.
namespace qx {

class Game;

/// Draws the looks of the next plain zombie and the next militia.
void pick_next_looks(Game& game);

/// One unit, vehicle or bomb; in spawner mode, its spawner.
void place_by_tap(Game& game);
/// One unit or bomb for each step of an armed stroke.
void place_by_paint(Game& game);
/// The piece that was dragged off its button. That uses the code up.
void place_by_release(Game& game);

}  // namespace qx
