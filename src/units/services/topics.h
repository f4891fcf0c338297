#pragma once

// The shares of `add_services`, each defined beside its kinds.
namespace qx {

class Catalog;

namespace units {

void add_medics(Catalog& catalog);
void add_swat(Catalog& catalog);
void add_hazmats(Catalog& catalog);
void add_fire_fighter(Catalog& catalog);

}  // namespace units
}  // namespace qx
