/*
 * Builds a room's plan from its JSON asset, read through the host.
 */
#include "model/game.h"

#include <stdexcept>

#include "model/sprites.h"
#include "runtime/rooms/room_reader.h"

namespace qx {

RoomPlan Game::plan_of(Room room) const {
    const auto read_file = [this](const std::string& file) {
        std::optional<std::string> text = host.read_asset(file);
        // An unreadable asset ends in an exception that names it, not in an empty plan.
        if (!text) throw std::runtime_error("cannot read the asset " + file);
        return std::move(*text);
    };
    return read_room("rooms/" + std::string(room.name) + ".json", {read_file, find_sprite});
}

}  // namespace qx
