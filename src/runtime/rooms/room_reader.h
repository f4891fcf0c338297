#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/assets.h"
#include "runtime/rooms/room_plan.h"

namespace qx {

/// What reading a room needs from outside.
struct RoomSources {
    /// The text of a file, by its name within the assets folder. It throws if there is none.
    std::function<std::string(const std::string& file)> read_file;
    /// None if there is no such sprite.
    std::function<SpriteId(std::string_view name)> find_sprite;
};

/// Reads a map, such as "rooms/town.json", and those that it includes; docs/assets.md gives the format.
/// A fault is a std::runtime_error that names the file and the object.
RoomPlan read_room(const std::string& file, const RoomSources& sources);

}  // namespace qx
