/*
 * Hands the one catalog to each page's registration function in turn, starting with the title.
 */
#include "frontend/frontend.h"

#include "frontend/topics.h"

namespace qx {

void add_frontend(Catalog& catalog) {
    add_title(catalog);
    add_storm(catalog);
    add_menus(catalog);
    add_load_page(catalog);
    add_settings_page(catalog);
    add_character_choice(catalog);
    add_tutorial(catalog);
}

}  // namespace qx
