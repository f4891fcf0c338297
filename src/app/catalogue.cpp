/*
 * Gathers the behaviours of all parts of the game into one catalog. It starts from the kind tree,
 * and each part then registers its own behaviours in it. The finished catalog is handed out as
 * const, so games can share it.
 */
#include "app/catalogue.h"

#include "build/build.h"
#include "buildings/buildings.h"
#include "buildings/emplacements/emplacements.h"
#include "core/core.h"
#include "effects/effects.h"
#include "frontend/frontend.h"
#include "heroes/heroes.h"
#include "model/kinds.h"
#include "palette/palette.h"
#include "persistence/persistence.h"
#include "thrive/thrive.h"
#include "units/civil/civil.h"
#include "units/common/markers.h"
#include "units/military/military.h"
#include "units/services/services.h"
#include "vehicles/vehicles.h"
#include "zombies/zombies.h"

namespace qx {

namespace {

Catalog assemble() {
    Catalog catalog(kind_tree());
    add_core(catalog);
    add_target_markers(catalog);
    add_civil(catalog);
    add_military(catalog);
    add_services(catalog);
    add_buildings(catalog);
    add_effects(catalog);
    add_zombies(catalog);
    add_heroes(catalog);
    add_persistence(catalog);
    add_frontend(catalog);
    add_vehicles(catalog);
    add_thrive(catalog);
    add_emplacements(catalog);
    add_palette(catalog);
    add_build(catalog);
    return catalog;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid for any
// game that holds it.
const Catalog& catalogue() {
    static const Catalog catalog = assemble();
    return catalog;
}

}  // namespace qx
