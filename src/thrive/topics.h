/*
 * Gives add_thrive one registration function to call for each topic, so that the classes
 * themselves can stay private to their source files.
 */
#pragma once

// The shares of `add_thrive`, each defined beside its kinds.
namespace qx {

class Catalog;

void add_thrive_controllers(Catalog& catalog);
void add_camp_chinook(Catalog& catalog);
void add_pickup_chinook(Catalog& catalog);
void add_mission_cards(Catalog& catalog);
void add_material(Catalog& catalog);
void add_buy_pads(Catalog& catalog);
void add_shop(Catalog& catalog);
void add_backup_guard(Catalog& catalog);
void add_collector(Catalog& catalog);
void add_survivors(Catalog& catalog);
void add_placed_mercenaries(Catalog& catalog);
void add_hive(Catalog& catalog);
void add_abandoned_vehicles(Catalog& catalog);
void add_fixtures(Catalog& catalog);

}  // namespace qx
