/*
 * Declares functions that each add one family of building pieces to a catalog.
 */
#pragma once

namespace qx {

class Catalog;

void add_fixed_walls(Catalog& catalog);
void add_doors_and_windows(Catalog& catalog);
void add_furniture(Catalog& catalog);
void add_scenery(Catalog& catalog);
void add_water(Catalog& catalog);

}  // namespace qx
