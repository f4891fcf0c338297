/*
 * Fills the catalogue by handing the same Catalog to one registration function for each group of
 * kinds, one after the other, keeping nothing itself.
 */
#include "zombies/zombies.h"

#include "zombies/topics.h"

namespace qx {

void add_zombies(Catalog& catalog) {
    add_common_zombies(catalog);
    add_dormant_zombies(catalog);
    add_flamer(catalog);
    add_beasts(catalog);
    add_hydra(catalog);
    add_night_feeders(catalog);
    add_snow_zombie(catalog);
    add_alphas(catalog);
    add_bodies(catalog);
    add_zombie_spawners(catalog);
    add_human_spawners(catalog);
    add_graves(catalog);
    add_outbreak_fixtures(catalog);
}

}  // namespace qx
