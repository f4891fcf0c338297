#pragma once

// The shares of `add_palette`, each defined beside its kinds.
namespace qx {

class Catalog;

void add_palette_tabs(Catalog& catalog);
void add_page_turners(Catalog& catalog);
void add_zombie_items(Catalog& catalog);
void add_human_items(Catalog& catalog);
void add_vehicle_items(Catalog& catalog);
void add_hero_items(Catalog& catalog);
void add_setting_steppers(Catalog& catalog);
void add_setting_toggles(Catalog& catalog);
void add_god_powers(Catalog& catalog);
void add_strikes(Catalog& catalog);

}  // namespace qx
