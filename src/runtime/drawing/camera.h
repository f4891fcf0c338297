#pragma once

#include "runtime/geometry.h"

namespace qx {

/// What part of the room shows, and on how many GUI pixels.
struct Camera {
    Vec2 position{};        ///< the view's top-left corner in the room
    Vec2 size{1920, 1080};  ///< of the view, in room pixels
    Vec2 port{1920, 1080};  ///< of the picture, in GUI pixels

    constexpr Box view() const { return {position.x, position.y, position.x + size.x, position.y + size.y}; }
    constexpr void centre_on(Vec2 point) { position = point - size / 2; }
    constexpr Vec2 to_room(Vec2 gui) const { return position + Vec2{gui.x * size.x / port.x, gui.y * size.y / port.y}; }
    constexpr Vec2 to_gui(Vec2 room) const {
        return {(room.x - position.x) * port.x / size.x, (room.y - position.y) * port.y / size.y};
    }
};

/// Where the port lies in a window: as large as fits, and centred. Drawing and the pointer both go through it.
struct Letterbox {
    double scale = 1;  ///< window pixels per GUI pixel
    Vec2 corner{};

    static constexpr Letterbox fit(Vec2 port, Vec2 window) {
        const double scale = std::min(window.x / port.x, window.y / port.y);
        return {scale, (window - port * scale) / 2};
    }

    constexpr Vec2 to_window(Vec2 gui) const { return corner + gui * scale; }
    constexpr Vec2 to_gui(Vec2 window) const { return (window - corner) / scale; }
};

}  // namespace qx
