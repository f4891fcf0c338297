#pragma once

// The shares of `add_frontend`, each defined beside its kinds.
namespace qx {

class Catalog;

void add_title(Catalog& catalog);
void add_storm(Catalog& catalog);
void add_menus(Catalog& catalog);
void add_load_page(Catalog& catalog);
void add_settings_page(Catalog& catalog);
void add_character_choice(Catalog& catalog);
void add_tutorial(Catalog& catalog);

}  // namespace qx
