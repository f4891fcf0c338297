/*
 * Registers the whole build palette, one topic after the other.
 */
#include "build/build.h"

#include "build/topics.h"

namespace qx {

void add_build(Catalog& catalog) {
    add_build_tabs(catalog);
    add_build_items(catalog);
    add_turn_tools(catalog);
    add_scale_tools(catalog);
    add_build_preview(catalog);
}

}  // namespace qx
