/*
 * Builds the units palette by passing one catalog through the registration function of each topic,
 * from tabs and page turners to strikes.
 */
#include "palette/palette.h"

#include "palette/topics.h"

namespace qx {

void add_palette(Catalog& catalog) {
    add_palette_tabs(catalog);
    add_page_turners(catalog);
    add_zombie_items(catalog);
    add_human_items(catalog);
    add_vehicle_items(catalog);
    add_hero_items(catalog);
    add_setting_steppers(catalog);
    add_setting_toggles(catalog);
    add_god_powers(catalog);
    add_strikes(catalog);
}

}  // namespace qx
