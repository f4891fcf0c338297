#pragma once

namespace qx {

class Catalog;

/// A map's controllers, camera and HUD, and the game's start-up.
void add_core(Catalog& catalog);

}  // namespace qx
