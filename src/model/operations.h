#pragma once

#include "model/game.h"

// How one feature asks another to act without knowing its classes.
namespace qx {

/// The timer slots that others arm. The kind named beside each does the work when it fires.
namespace timer_slot {
inline constexpr int buildanglewrap = 1;   ///< maingame
inline constexpr int placementresume = 2;  ///< maingame
inline constexpr int patrolmodeoff = 4;    ///< maingame
inline constexpr int duskramp = 5;         ///< maingame
inline constexpr int dawnramp = 6;         ///< maingame
inline constexpr int daynighttoggle = 0;   ///< globalnight
inline constexpr int pausetoggle = 0;      ///< globalgamepause
inline constexpr int militiaend = 1;       ///< jackheroabilitiesalarm
inline constexpr int first_slotload = 1;   ///< load: each of the four save slots has the timer of its number
inline constexpr int last_slotload = 4;    ///< load
inline constexpr int thriverestore = 5;    ///< load
inline constexpr int screenmodeload = 6;   ///< load
}  // namespace timer_slot

// Each of these happens `delay` frames from now. Asking again before then postpones it.

/// Lets taps place and order again, and frees the units.
void placementresume(Game& game, double delay);
void patrolmodeoff(Game& game, double delay);
/// Brings the build angle back between 0 and 270.
void buildanglewrap(Game& game, double delay);
void duskramp(Game& game, double delay);
void dawnramp(Game& game, double delay);
void daynighttoggle(Game& game, double delay);
void pausetoggle(Game& game, double delay);
void militiaend(Game& game, double delay);
/// Rebuilds the scene of a save slot, 1 to 4, in the room that is open by then.
void slotload(Game& game, int save_slot, double delay);
/// Rebuilds the Roduza camp in the room that is open by then.
void thriverestore(Game& game, double delay);
void screenmodeload(Game& game, double delay);

// These happen at once.

/// Keeps taps from the map for `frames`. A hovered button calls it every frame.
void suspend_placement(Game& game, double frames);

/// Stops dusk and dawn where they are.
void stop_day_night_cycle(Game& game);

/// Makes the player's humans and vehicles ignore orders, or take them again.
void hold_units(Game& game);
void free_units(Game& game);

void deselect(Game& game, Kind group);
/// The player's humans and the raiders.
void deselect_humans(Game& game);
/// Humans and vehicles. The Jailer stays selected.
void deselect_units(Game& game);
/// Units, the Jailer, placed pieces and house outlines.
void deselect_everything(Game& game);

}  // namespace qx
