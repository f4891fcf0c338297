#pragma once

#include <string>

#include "model/actor.h"
#include "model/colours.h"

namespace qx::units {

struct NameLabel {
    double scale = 0.2;
    double rise = 12;
    bool at_any_zoom = false;
};

struct CommandTraits {
    bool pressed_through_hud = false;  ///< a press selects it even while a button suspends placement
    bool hides_hazmat_buttons = true;
    Vec2 jitter{6, 6};  ///< how far from the tap each of a group may aim
    bool patrols_by_frame_factor = true;
    double arrives_within = 4;
    NameLabel label{};
    Colour ring = Colour::rgb(4, 255, 0);
    Colour bar = colour::police_blue;
};

/// The player's hold on a figure: selecting it, ordering it about and naming it. Its owner passes the events on.
class Command {
public:
    /// The owner's timer that is to call `select`.
    static constexpr int select_timer = 3;

    /// The two flags are the owner's, since others read them there.
    Command(Actor& owner, const CommandTraits& traits, bool& patrolling, bool& stophere)
        : owner_(owner), traits_(traits), patrolling_(patrolling), stophere_(stophere) {}

    /// At the owner's creation.
    void start() { target = owner_.pointer(); }

    /// Drops the selection, and has the owner selected in a few frames, when the tap is over. False if the press was
    /// meant for the HUD.
    bool press();
    void select();

    /// Obeys a tap if the owner is selected. False if it was no order for it.
    bool take_order();
    /// Every frame. Holds a walk in pause, and keeps an ordered one at `pace`.
    void keep_pace(double pace);
    /// True while the owner stands at its target.
    bool note_arrival();
    void take_name();

    void draw_name(Canvas& canvas) const;
    /// The ring and the health bar, which is 2 long at full health.
    void draw_selection(Canvas& canvas, double bar_length) const;
    void draw_bar(Canvas& canvas, double rise, double length, Colour colour) const;

    Vec2 target{};
    std::string message;

private:
    Actor& owner_;
    const CommandTraits& traits_;
    bool& patrolling_;
    bool& stophere_;
    bool held_by_pause_ = false;
};

/// The pace of a walk along a path in this frame.
inline double path_pace(const Globals& global) {
    return global.movementspeed * global.delta_factor;
}

/// Plans on the people's grid. Where there is no way, nothing changes.
void walk(Actor& walker, Vec2 goal, double pace, PathEnd end = PathEnd::stop);

}  // namespace qx::units
