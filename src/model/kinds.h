#pragma once

#include <array>
#include <cstdint>

#include "runtime/kinds.h"

namespace qx {

namespace kind_index {
enum : std::uint16_t {
#define KIND(name, counts_as, save_set, usual_layer) name,
#include "model/kinds.def"
#undef KIND
};
}  // namespace kind_index

namespace kind {
#define KIND(name, counts_as, save_set, usual_layer) inline constexpr Kind name{kind_index::name};
#include "model/kinds.def"
#undef KIND
}  // namespace kind

/// The names, classes, save sets and usual layers of all kinds.
const KindTree& kind_tree();

/// The looks of the plain zombie and of the militia. Whoever wants one of no particular look picks among these.
inline constexpr std::array basic_zombies{kind::zombie,  kind::zombie1, kind::zombie2,
                                          kind::zombie3, kind::zombie4, kind::zombie5};
inline constexpr std::array militia_kinds{kind::civilianmilitia,  kind::civilianmilitia1, kind::civilianmilitia2,
                                          kind::civilianmilitia3, kind::civilianmilitia4, kind::civilianmilitia5};

}  // namespace qx
