#pragma once

#include "model/actor.h"

namespace qx {

struct FleetingTraits {
    Kind kind;
    SpriteId look{};
    double scale = 1;
    int life = 1;
};

/// A picture that shows for a set number of frames.
class Fleeting : public Actor {
public:
    explicit Fleeting(const FleetingTraits& traits) : traits_(traits) { set_sprite(traits.look); }

    void on_create() override {
        set_scale(traits_.scale);
        arm(expire, traits_.life);
    }
    void on_timer(int /*slot*/) override { destroy(); }

private:
    enum Timer { expire };

    const FleetingTraits& traits_;
};

}  // namespace qx
