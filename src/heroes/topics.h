#pragma once

// The shares of `add_heroes`, each defined beside its kinds.
namespace qx {

class Catalog;

void add_jack(Catalog& catalog);
void add_frank(Catalog& catalog);
void add_zoey(Catalog& catalog);
void add_marco(Catalog& catalog);
void add_jailer(Catalog& catalog);
void add_cooldown_buttons(Catalog& catalog);
void add_skill_buttons(Catalog& catalog);
void add_toggle_buttons(Catalog& catalog);
void add_horde_call(Catalog& catalog);

}  // namespace qx
