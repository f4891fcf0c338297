#pragma once

// The shares of `add_build`, each defined beside its kinds.
namespace qx {

class Catalog;

void add_build_tabs(Catalog& catalog);
void add_build_items(Catalog& catalog);
void add_turn_tools(Catalog& catalog);
void add_scale_tools(Catalog& catalog);
void add_build_preview(Catalog& catalog);

}  // namespace qx
