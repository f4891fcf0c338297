#pragma once

#include "model/actor.h"

namespace qx::units {

struct MarkerTraits {
    Kind kind = no_kind;
    Kind hosts = no_kind;  ///< it follows the nearest of these; none for a marker that never moves
    double reach = 5;      ///< a host must be nearer than this
    double life = 600;
    double first_follow = 30;
    bool outlasts_host = false;
};

/// An unseen speck that counts as what one side aims at, and keeps to its host so as to draw that side there.
/// `Record` is the one that its class requires.
template <class Record = Actor>
class Marker : public Record {
public:
    explicit Marker(const MarkerTraits& traits) : traits_(traits) {
        this->set_shape(Shape::upright({2, 2}));
        this->visible = false;
    }

    void on_create() override {
        if (traits_.hosts != no_kind) this->arm(follow_timer, traits_.first_follow);
        this->arm(life_timer, traits_.life);
    }

    void on_timer(int slot) override {
        if (slot == life_timer) return this->destroy();
        this->arm(follow_timer, follow_period);
        if (this->nearer_than(traits_.hosts, traits_.reach)) {
            this->move_to(this->nearest(traits_.hosts)->position());
        } else if (!traits_.outlasts_host) {
            this->destroy();
        }
    }

private:
    enum Timer { follow_timer, life_timer };
    static constexpr int follow_period = 30;

    const MarkerTraits& traits_;
};

}  // namespace qx::units
