#pragma once

namespace qx {

class Catalog;

/// The guard tower, the MG turret and the auto turret.
void add_emplacements(Catalog& catalog);

// Its shares, each defined beside its kind.
void add_guard_tower(Catalog& catalog);
void add_mg_turret(Catalog& catalog);
void add_auto_turret(Catalog& catalog);

}  // namespace qx
