#pragma once

namespace qx {

class Catalog;

/// The zombies, their bodies, and the spawners and graves that put figures on the map.
void add_zombies(Catalog& catalog);

}  // namespace qx
