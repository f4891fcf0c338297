#pragma once

namespace qx {

class Catalog;

/// Walls, doors, houses, furniture, built pieces, lights, water and scenery.
void add_buildings(Catalog& catalog);

}  // namespace qx
