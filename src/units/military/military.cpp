/*
 * Fills the catalog with the military kinds, soldiers before raiders.
 */
#include "units/military/military.h"

#include "units/military/topics.h"

namespace qx {

void add_military(Catalog& catalog) {
    units::add_soldiers(catalog);
    units::add_raiders(catalog);
}

}  // namespace qx
