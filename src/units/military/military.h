#pragma once

namespace qx {

class Catalog;

/// Soldiers, mercenaries and raiders.
void add_military(Catalog& catalog);

}  // namespace qx
