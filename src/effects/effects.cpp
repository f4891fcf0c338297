/*
 * Hands the one catalog to each group of effects in turn to register its kinds.
 */
#include "effects/effects.h"

#include "effects/topics.h"

namespace qx {

void add_effects(Catalog& catalog) {
    add_projectiles(catalog);
    add_gunfire(catalog);
    add_bombs(catalog);
    add_blasts(catalog);
    add_decals(catalog);
    add_weather(catalog);
}

}  // namespace qx
