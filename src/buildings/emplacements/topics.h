#pragma once

// The shares of `add_emplacements`, each defined beside its kinds.
namespace qx {

class Catalog;

void add_guard_tower(Catalog& catalog);
void add_mg_turret(Catalog& catalog);
void add_auto_turret(Catalog& catalog);

}  // namespace qx
