/*
 * Passes one catalog through every topic of the campaign, so a single call registers all its
 * kinds; a new topic needs a call here and a declaration in topics.h.
 */
#include "thrive/thrive.h"

#include "thrive/topics.h"

namespace qx {

void add_thrive(Catalog& catalog) {
    add_thrive_controllers(catalog);
    add_camp_chinook(catalog);
    add_pickup_chinook(catalog);
    add_mission_cards(catalog);
    add_material(catalog);
    add_buy_pads(catalog);
    add_shop(catalog);
    add_backup_guard(catalog);
    add_collector(catalog);
    add_survivors(catalog);
    add_placed_mercenaries(catalog);
    add_hive(catalog);
    add_abandoned_vehicles(catalog);
    add_fixtures(catalog);
}

}  // namespace qx
