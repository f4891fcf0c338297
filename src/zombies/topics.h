/*
 * Declares the functions that each add one group of kinds to a Catalog; they take it by reference,
 * so a forward declaration is enough and including this pulls in nothing else.
 */
#pragma once

// The shares of `add_zombies`, each defined beside its kinds.
namespace qx {

class Catalog;

void add_common_zombies(Catalog& catalog);
void add_dormant_zombies(Catalog& catalog);
void add_flamer(Catalog& catalog);
void add_beasts(Catalog& catalog);
void add_hydra(Catalog& catalog);
void add_night_feeders(Catalog& catalog);
void add_snow_zombie(Catalog& catalog);
void add_alphas(Catalog& catalog);
void add_bodies(Catalog& catalog);
void add_zombie_spawners(Catalog& catalog);
void add_human_spawners(Catalog& catalog);
void add_graves(Catalog& catalog);
void add_outbreak_fixtures(Catalog& catalog);

}  // namespace qx
