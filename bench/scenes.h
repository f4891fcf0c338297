#pragma once

#include "town.h"

// Each scene but the open crowd adds `units` to those who live in the town.
namespace qx::bench {

/// Half civilians and half zombies, mixed, all over the map.
void outbreak(Town& town, int units);
/// Zombies alone, all over the map.
void horde(Town& town, int units);
/// A tenth soldiers and police who act by themselves, among zombies.
void firefight(Town& town, int units);
/// A fifth humans, half of them armed, behind a wall with one door. Zombies stand all around it.
void siege(Town& town, int units);
/// Soldiers and police along one edge of the map, and as many zombies along the other.
void apart(Town& town, int units);
/// An outbreak packed into the town centre, and a nuclear blast in the middle of it.
void nuke(Town& town, int units);

/// Leaves the town for the empty arena, where nothing stands in anyone's way, and fills it with an outbreak.
void open_crowd(Town& town, int units);

}  // namespace qx::bench
