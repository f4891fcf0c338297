#pragma once

// What the buttons that lead from the menus into a game have in common.
namespace qx {

class Game;

/// Turns Roduza on and opens its camp: the saved one with its force, or the map as it is.
void enter_roduza(Game& game, bool resume);

}  // namespace qx
