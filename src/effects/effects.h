#pragma once

namespace qx {

class Catalog;

/// Projectiles, bombs, blasts, craters, blood and weather.
void add_effects(Catalog& catalog);

}  // namespace qx
