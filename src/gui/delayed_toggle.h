#pragma once

#include <optional>

#include "runtime/instance/instance.h"

namespace qx {

/// Flips a flag in two steps, on timers 0 to 2 of its owner: it reads the flag and some frames later writes the
/// opposite, so that two requests in quick succession make one flip.
struct DelayedToggle {
    enum Slot { read, switch_off, switch_on, first_free_slot };

    int read_delay = 1;   ///< from the request
    int write_delay = 1;  ///< from the reading

    void request(Instance& owner) const { owner.arm(read, read_delay); }

    /// For the owner's `on_timer`. Gives the new value in the frame in which it is to be written.
    std::optional<bool> advance(Instance& owner, int slot, bool flag) const {
        if (slot == read) owner.arm(flag ? switch_off : switch_on, write_delay);
        if (slot == switch_off || slot == switch_on) return slot == switch_on;
        return std::nullopt;
    }

    /// The same, for a flag whose flip has no other consequence.
    void drive(Instance& owner, int slot, bool& flag) const { flag = advance(owner, slot, flag).value_or(flag); }
};

}  // namespace qx
