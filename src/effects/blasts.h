#pragma once

namespace qx {

class Actor;

/// Replaces a grenade, a mine or anything else that holds fuel with a fireball and its roar.
void burst_into_flames(Actor& actor);

}  // namespace qx
