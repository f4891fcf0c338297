/*
 * Declares the call that adds the raider kinds to a catalog.
 */
#pragma once

namespace qx {
class Catalog;
}

namespace qx::units {

void add_raiders(Catalog& catalog);

}  // namespace qx::units
