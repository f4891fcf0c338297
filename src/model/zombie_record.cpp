/*
 * Plans a zombie's path towards the player's humans.
 */
#include "model/zombie_record.h"

namespace qx {

void ZombieRecord::find_way_to_prey() {
    if (!global().people_grid || !nearer_than(kind::humanPC, global().aggrorange)) return;
    const Box spot = Box::around(position(), {});
    const Census& census = world().census();
    if (census.any_within(kind::door, spot, 0) || census.any_within(kind::block, spot, 0)) return;
    // The range test must come first, as the result of nearest is dereferenced here unchecked.
    walk_to(*global().people_grid, nearest(kind::humanPC)->position() + random().offset(6), global().zombiespeed);
}

}  // namespace qx
