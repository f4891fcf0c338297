#pragma once

// The title's clouds and rain, which run on the timers of its controller.
namespace qx {

class Actor;

void start_storm(Actor& controller);
/// For the controller's `on_timer`.
void feed_storm(Actor& controller, int slot);

}  // namespace qx
