/*
 * Declares one registration function for each topic, so that a caller can fill the catalogue
 * without seeing an actor class.
 */
#pragma once

// The shares of `add_core`, each defined beside its kinds.
namespace qx {

// Enough for reference parameters; a source that calls add must include runtime/world/catalog.h.
class Catalog;

void add_world_controller(Catalog& catalog);
void add_night_veil(Catalog& catalog);
void add_path_grids(Catalog& catalog);
void add_music(Catalog& catalog);
void add_camera(Catalog& catalog);
void add_pointers(Catalog& catalog);
void add_selection(Catalog& catalog);
void add_screen_fit(Catalog& catalog);
void add_adverts(Catalog& catalog);
void add_page_buttons(Catalog& catalog);
void add_mode_buttons(Catalog& catalog);
void add_order_buttons(Catalog& catalog);
void add_name_buttons(Catalog& catalog);
void add_system_buttons(Catalog& catalog);
void add_help_buttons(Catalog& catalog);

}  // namespace qx
