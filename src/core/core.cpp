/*
 * Hands one catalog to a registration function for each topic in turn; the ones for the HUD, the
 * music and the night bind kinds to classes private to their own files.
 */
#include "core/core.h"

#include "core/topics.h"

namespace qx {

void add_core(Catalog& catalog) {
    add_world_controller(catalog);
    add_night_veil(catalog);
    add_path_grids(catalog);
    add_music(catalog);
    add_camera(catalog);
    add_pointers(catalog);
    add_selection(catalog);
    add_screen_fit(catalog);
    add_adverts(catalog);

    add_page_buttons(catalog);
    add_mode_buttons(catalog);
    add_order_buttons(catalog);
    add_name_buttons(catalog);
    add_system_buttons(catalog);
    add_help_buttons(catalog);
}

}  // namespace qx
