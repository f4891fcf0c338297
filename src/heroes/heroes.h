#pragma once

namespace qx {

class Catalog;

/// The five heroes, their ability buttons, and the mode switches of hazmat teams and soldiers.
void add_heroes(Catalog& catalog);

}  // namespace qx
