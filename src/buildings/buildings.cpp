/*
 * Fills the catalogue with structures by handing it to one function per topic in turn; it defines
 * no kinds itself.
 */
#include "buildings/buildings.h"

#include "buildings/topics.h"

namespace qx {

void add_buildings(Catalog& catalog) {
    add_fixed_walls(catalog);
    add_doors_and_windows(catalog);
    add_houses(catalog);
    add_furniture(catalog);
    add_scenery(catalog);
    add_water(catalog);
    add_built_walls(catalog);
    add_barricades(catalog);
    add_lights(catalog);
    add_generators(catalog);
}

}  // namespace qx
