/*
 * Adds the emplacements by handing the catalogue to each one's own function.
 */
#include "buildings/emplacements/emplacements.h"

#include "buildings/emplacements/topics.h"

namespace qx {

void add_emplacements(Catalog& catalog) {
    add_guard_tower(catalog);
    add_mg_turret(catalog);
    add_auto_turret(catalog);
}

}  // namespace qx
