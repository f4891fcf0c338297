/*
 * Draws the delays for an owner's timers; a zero upper bound leaves the timer unarmed.
 */
#include "units/common/period.h"

#include "model/actor.h"

namespace qx::units {

void Period::start(Actor& owner, int slot) const {
    if (first.high > 0) owner.arm(slot, owner.random().real(first));
}

// The last override that applies wins, so far beats outside and outside beats selected. Halving
// and scaling then act on the winner.
void Period::rearm(Actor& owner, int slot, bool outside) const {
    if (!*this) return;
    double delay = owner.random().real(slow_frames.high > 0 && owner.slow() ? slow_frames : frames);
    if (selected_frames > 0 && owner.selected) delay = selected_frames;
    if (outside_frames > 0 && outside) delay = outside_frames;
    if (far_frames > 0 && owner.global().zoomed_out()) delay = far_frames;
    if (halves) delay = owner.halved_when_slow(delay);
    if (scales) delay *= owner.global().delta_factor;
    owner.arm(slot, delay);
}

}  // namespace qx::units
