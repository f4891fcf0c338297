#pragma once

#include "model/game.h"
#include "runtime/instance/instance.h"

namespace qx {

/// The base of every kind of the game: an instance with the game's globals and services at hand.
class Actor : public Instance {
public:
    Game& game() const { return static_cast<Game&>(world().engine()); }
    Globals& global() const { return game().global; }
    Random& random() const { return game().random; }
    Audio& audio() const { return game().audio; }
    Input& input() const { return game().input; }
    Camera& camera() const { return game().camera; }
    Host& host() const { return game().host; }
    Room room() const { return game().room(); }

    /// Where the pointer is in the room.
    Vec2 pointer() const { return game().pointer_in_room(); }
    bool in_view() const { return camera().view().contains(position()); }

    /// The measured frame rate.
    int fps() const { return game().frame_time().rate; }
    bool slow() const { return fps() <= 30; }
    /// For a period that is to last as many seconds on a slow machine.
    double halved_when_slow(double frames) const { return slow() ? frames / 2 : frames; }

    /// How many frames make about a second at the measured rate.
    int one_second() const {
        for (const int rate : {15, 30, 45}) {
            if (fps() <= rate) return rate;
        }
        return FrameTime::nominal_rate;
    }

    bool on_desktop() const { return host().system() == System::windows; }

    void halt_in_pause() {
        if (global().pause) set_speed(0);
    }
    void face_nearest(Kind group) {
        if (const Instance* other = nearest(group)) face(other->position());
    }

    /// Creates an instance where this one stands.
    Instance* create_here(Kind made) const { return world().create(made, position()); }
    Instance* create_here(Kind made, Layer on) const { return world().create(made, position(), on); }
};

}  // namespace qx
