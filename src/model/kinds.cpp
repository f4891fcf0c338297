#include "model/kinds.h"

#include "model/layers.h"

namespace qx {
namespace kind {
namespace {

// Within this namespace a parent or a set is found by its bare name, and so is no_kind.
constexpr KindRow rows[] = {
#define KIND(name, counts_as, save_set, usual_layer) {#name, counts_as, save_set, layer::usual_layer},
#include "model/kinds.def"
#undef KIND
};

}  // namespace
}  // namespace kind

const KindTree& kind_tree() {
    static const KindTree tree{kind::rows};
    return tree;
}

}  // namespace qx
