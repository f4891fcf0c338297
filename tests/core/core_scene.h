#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/human_record.h"
#include "model/operations.h"
#include "model/vehicle_record.h"
#include "support/scene.h"

namespace qx {

/// Where the HUD's buttons are on a screen of 1920 x 1080.
namespace spot {
inline constexpr Vec2 hud{30, 250}, select{30, 400}, remove{30, 550}, build{1890, 250}, advert{1890, 550};
inline constexpr Vec2 ai_control{95, 770}, human_control{95, 885}, patrol{95, 1000}, custom_name{215, 1000};
inline constexpr Vec2 spawner{1400, 820}, paint{1600, 820}, unit_settings{405, 972}, lock_on_hero{1725, 972};
inline constexpr Vec2 close{1520, 50}, pause{1770, 50}, mute{1870, 50}, stay{760, 400}, exit{1160, 400};
inline constexpr Vec2 map{900, 600};
}  // namespace spot

/// An empty Free Play map.
class CoreScene : public Scene {
public:
    /// Only the core acts, among props.
    CoreScene();
    explicit CoreScene(const Catalog& catalog);

    /// Starts an empty map afresh under the name of `room`, with the controllers and HUD of its mode.
    void open_map(Room room = rm_arena);
    void open_roduza(Room room);

    /// Brings the view to the room's corner at its full size, where room and GUI pixels are the same.
    void steady_camera();
};

}  // namespace qx
