/*
 * Links the sprites and kinds that one person passes through as civilian, militia and zombie. A
 * civilian picks an entry at random and keeps a pointer to it, while `add_militia` goes through
 * the table to build its kinds.
 */
#pragma once

#include <array>

#include "model/kinds.h"
#include "model/sprites.h"

namespace qx::units {

/// One of the town's six faces, which it keeps when it takes up arms and when it turns.
struct Townsfolk {
    SpriteId unarmed;
    SpriteId unarmed_infected;
    Sheet<4> armed;
    Sheet<4> armed_infected;
    Kind militia;
    Kind zombie;
};

// The size is written out, so a new face needs a higher number too. A number above the rows given
// would leave empty entries that a civilian could draw.
inline constexpr std::array<Townsfolk, 6> townsfolk{{
    {spr_civilian, spr_civilianinfect, spr_civilianmilitia, spr_civilianmilitiainfect, kind::civilianmilitia,
     kind::zombie},
    {spr_civilian1, spr_civilianinfect1, spr_civilianmilitia1, spr_civilianmilitiainfect1, kind::civilianmilitia1,
     kind::zombie1},
    {spr_civilian2, spr_civilianinfect2, spr_civilianmilitia2, spr_civilianmilitiainfect2, kind::civilianmilitia2,
     kind::zombie2},
    {spr_civilian3, spr_civilianinfect3, spr_civilianmilitia3, spr_civilianmilitiainfect3, kind::civilianmilitia3,
     kind::zombie3},
    {spr_civilian4, spr_civilianinfect4, spr_civilianmilitia4, spr_civilianmilitiainfect4, kind::civilianmilitia4,
     kind::zombie4},
    {spr_civilian5, spr_civilianinfect5, spr_civilianmilitia5, spr_civilianmilitiainfect5, kind::civilianmilitia5,
     kind::zombie5},
}};

}  // namespace qx::units
