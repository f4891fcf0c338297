#pragma once

#include "runtime/random.h"

namespace qx {
class Actor;
}

namespace qx::units {

/// A copy of a row with some changes: `varied(soldier, [](auto& row) { row.health = 200; })`.
template <class Row, class Change>
constexpr Row varied(Row row, Change change) {
    change(row);
    return row;
}

/// When a timer first fires and how it re-arms: `every(30).halved_when_slow().first_after(60)`.
/// A default one is a timer that the kind does not have.
struct Period {
    Range frames{};
    Range first{};
    Range slow_frames{};
    double selected_frames = 0;
    double outside_frames = 0;
    double far_frames = 0;
    bool halves = false;
    bool scales = false;

    // Clang evaluates it in a constant only if it stands before its callers.
    template <class Field>
    constexpr Period with(Field Period::*field, Field value) const {
        return varied(*this, [&](Period& period) { period.*field = value; });
    }

    constexpr Period first_after(double delay) const { return first_after(delay, delay); }
    constexpr Period first_after(double low, double high) const { return with(&Period::first, {low, high}); }
    /// It waits for something to arm it, as the drip does for a bite.
    constexpr Period not_at_first() const { return first_after(0); }

    constexpr Period halved_when_slow() const { return with(&Period::halves, true); }
    constexpr Period when_slow(double low, double high) const { return with(&Period::slow_frames, {low, high}); }
    constexpr Period when_far(double delay) const { return with(&Period::far_frames, delay); }
    /// For a fixed period.
    constexpr Period doubled_when_far() const { return when_far(2 * frames.high); }
    constexpr Period when_selected(double delay) const { return with(&Period::selected_frames, delay); }
    constexpr Period when_outside(double delay) const { return with(&Period::outside_frames, delay); }
    constexpr Period times_frame_factor() const { return with(&Period::scales, true); }

    constexpr explicit operator bool() const { return frames.high > 0; }

    void start(Actor& owner, int slot) const;
    /// `outside` is whether the owner last found itself out of view.
    void rearm(Actor& owner, int slot, bool outside = false) const;
};

/// A random delay in this range each time. It first fires in the frame after creation.
constexpr Period every(double low, double high) {
    return {.frames = {low, high}, .first = {1}};
}

constexpr Period every(double frames) {
    return every(frames, frames);
}

}  // namespace qx::units
