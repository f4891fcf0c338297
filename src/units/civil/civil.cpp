/*
 * Fills the catalog with civilians, then militia, then police.
 */
#include "units/civil/civil.h"

#include "units/civil/topics.h"

namespace qx {

void add_civil(Catalog& catalog) {
    units::add_civilians(catalog);
    units::add_militia(catalog);
    units::add_police(catalog);
}

}  // namespace qx
