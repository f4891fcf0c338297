/*
 * Declares the four functions that each register one group of service units.
 */
#pragma once

namespace qx {
class Catalog;
}

namespace qx::units {

void add_medics(Catalog& catalog);
void add_swat(Catalog& catalog);
void add_hazmats(Catalog& catalog);
void add_fire_fighter(Catalog& catalog);

}  // namespace qx::units
