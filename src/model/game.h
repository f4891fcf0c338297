#pragma once

#include "model/globals.h"
#include "model/kinds.h"
#include "model/layers.h"
#include "model/rooms.h"
#include "runtime/engine/engine.h"

namespace qx {

/// One whole game: the world, the services and the globals. The same seed and input give the same game.
class Game final : public Engine {
public:
    using Engine::Engine;

    /// Enters the start-up room.
    void start() { enter(rm_scaler); }

    RoomPlan plan_of(Room room) const override;

    Globals global;

private:
    std::optional<Layer> find_layer(std::string_view name) const override { return layer_named(name); }
};

}  // namespace qx
