/*
 * Registers the service units by handing one catalog to the four group functions in turn.
 */
#include "units/services/services.h"

#include "units/services/topics.h"

namespace qx {

void add_services(Catalog& catalog) {
    units::add_medics(catalog);
    units::add_swat(catalog);
    units::add_hazmats(catalog);
    units::add_fire_fighter(catalog);
}

}  // namespace qx
