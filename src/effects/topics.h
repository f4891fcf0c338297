#pragma once

// The shares of `add_effects`, each defined beside its kinds.
namespace qx {

class Catalog;

void add_projectiles(Catalog& catalog);
void add_gunfire(Catalog& catalog);
void add_bombs(Catalog& catalog);
void add_blasts(Catalog& catalog);
void add_decals(Catalog& catalog);
void add_weather(Catalog& catalog);

}  // namespace qx
