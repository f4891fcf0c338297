#pragma once

// The four save slots of Free Play, numbered from 1.
namespace qx {

class Game;

/// Replaces the slot's files by the scene. A failure keeps them, and tells the player.
bool slotsave(Game& game, int slot);

/// Goes to the slot's map and has the loader rebuild the scene there. An empty slot does nothing, and an unreadable
/// one tells the player.
void open_slot(Game& game, int slot);

/// The loader's part: replaces the scene of the open map by the slot's.
void rebuild_slot(Game& game, int slot);

}  // namespace qx
