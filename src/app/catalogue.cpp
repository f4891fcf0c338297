#include "app/catalogue.h"

#include "model/kinds.h"

namespace qx {

namespace {

Catalog assemble() {
    Catalog catalog(kind_tree());
    return catalog;
}

}  // namespace

const Catalog& catalogue() {
    static const Catalog catalog = assemble();
    return catalog;
}

}  // namespace qx
