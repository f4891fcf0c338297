#pragma once

namespace qx {

class Catalog;

/// The guard tower, the MG turret and the auto turret.
void add_emplacements(Catalog& catalog);

}  // namespace qx
