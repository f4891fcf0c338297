#pragma once

namespace qx {

class Catalog;

// The topics of the front end, each in the file of its name.
void add_title(Catalog& catalog);
void add_storm(Catalog& catalog);
void add_menus(Catalog& catalog);
void add_load_page(Catalog& catalog);
void add_settings_page(Catalog& catalog);
void add_character_choice(Catalog& catalog);
void add_tutorial(Catalog& catalog);

}  // namespace qx
