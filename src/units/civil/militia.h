/*
 * Declares the call that registers the armed civilians in a catalog.
 */
#pragma once

namespace qx {
class Catalog;
}

namespace qx::units {

void add_militia(Catalog& catalog);

}  // namespace qx::units
