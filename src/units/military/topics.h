#pragma once

// The shares of `add_military`, each defined beside its kinds.
namespace qx {

class Catalog;

namespace units {

void add_soldiers(Catalog& catalog);
void add_raiders(Catalog& catalog);

}  // namespace units
}  // namespace qx
