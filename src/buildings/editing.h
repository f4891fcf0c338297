#pragma once

#include <string_view>

#include "model/actor.h"

// What built pieces and house outlines share of being picked up and put down.
namespace qx {

/// The values of `selected`.
namespace editing {
inline constexpr int idle = 0;
inline constexpr int chosen = 1;
inline constexpr int dragged = 2;
}  // namespace editing

/// How long after its first timer a right press takes effect.
inline constexpr int editing_delay = 8;

void open_build_tools(Globals& global);
void start_drag(Actor& dragged);
void end_drag(Actor& dragged);

/// The square round something that is being edited: cyan while it is dragged, else yellow.
void draw_editing_frame(const Instance& edited, double reach, Canvas& canvas);
void draw_editing_hint(std::string_view text, Vec2 at, double scale, Canvas& canvas);

}  // namespace qx
