#include "units/civil/stage.h"

#include "runtime/catalog.h"
#include "units/civil/civil.h"
#include "units/common/markers.h"

namespace qx {
namespace {

Catalog assemble() {
    Catalog catalog(kind_tree());
    add_civil(catalog);
    add_target_markers(catalog);
    fill_with_props(catalog);
    return catalog;
}

const Catalog& stage_catalog() {
    static const Catalog catalog = assemble();
    return catalog;
}

}  // namespace

Stage::Stage(std::uint64_t seed) : PropScene(stage_catalog(), seed) {}

HumanRecord& Stage::militia(int weaponchoice) {
    for (;;) {
        HumanRecord& made = human(kind::civilianmilitia);
        if (made.weaponchoice == weaponchoice) return made;
        made.destroy();
    }
}

}  // namespace qx
