#include "model/game.h"

#include "runtime/room_plan.h"

namespace qx {

RoomPlan Game::plan_of(Room /*room*/) const {
    return {.size = {3000, 3000}};
}

}  // namespace qx
