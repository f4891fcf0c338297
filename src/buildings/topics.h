#pragma once

// The shares of `add_buildings`, each defined beside its kinds.
namespace qx {

class Catalog;

void add_fixed_walls(Catalog& catalog);
void add_doors_and_windows(Catalog& catalog);
void add_houses(Catalog& catalog);
void add_furniture(Catalog& catalog);
void add_scenery(Catalog& catalog);
void add_water(Catalog& catalog);
void add_built_walls(Catalog& catalog);
void add_barricades(Catalog& catalog);
void add_lights(Catalog& catalog);
void add_generators(Catalog& catalog);

}  // namespace qx
