/*
 * Hands one catalog to each topic's own function in turn, so that a single call registers the
 * whole of this folder's kinds.
 */
#include "vehicles/vehicles.h"

#include "vehicles/topics.h"

namespace qx {

void add_vehicles(Catalog& catalog) {
    add_police_cars(catalog);
    add_troop_carriers(catalog);
    add_ambulance(catalog);
    add_armour(catalog);
    add_raider_van(catalog);
    add_chinook(catalog);
    add_boarding_button(catalog);
    add_helicopter(catalog);
    add_helicopter_guard(catalog);
    add_civil_cars(catalog);
    add_roadside(catalog);
}

}  // namespace qx
