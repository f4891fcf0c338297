#pragma once

#include "model/kinds.h"
#include "runtime/world/catalog.h"

namespace qx {

/// Makes every kind that has no behaviour yet an inert 6 x 6 box, with the record that its class requires.
void fill_with_props(Catalog& catalog);

/// A catalogue in which only these features act. All else stays as it was created, so distances are exact.
template <auto... add_feature>
const Catalog& among_props() {
    static const Catalog catalog = [] {
        Catalog made(kind_tree());
        (add_feature(made), ...);
        fill_with_props(made);
        return made;
    }();
    return catalog;
}

}  // namespace qx
