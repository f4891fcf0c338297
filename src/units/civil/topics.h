#pragma once

// The shares of `add_civil`, each defined beside its kinds.
namespace qx {

class Catalog;

namespace units {

void add_civilians(Catalog& catalog);
void add_militia(Catalog& catalog);
void add_police(Catalog& catalog);

}  // namespace units
}  // namespace qx
