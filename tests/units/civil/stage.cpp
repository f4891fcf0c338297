/*
 * Sets up the scene with working civil units and target markers among inert props.
 */
#include "units/civil/stage.h"

#include "support/props.h"
#include "units/civil/civil.h"
#include "units/common/markers.h"

namespace qx {

Stage::Stage(std::uint64_t seed) : UnitScene(among_props<add_civil, add_target_markers>(), seed) {}

}  // namespace qx
