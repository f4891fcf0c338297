/*
 * Keeps a list of moving instances and moves them once per step, along a path if they have one,
 * otherwise by heading and speed. A listed instance knows its own slot, so dropping it needs no
 * search.
 */
#include "runtime/world/motion.h"

namespace qx {

void Motion::add(Instance& instance) {
    // A removed instance is destroyed at the end of the frame, and an entry here would outlive it.
    if (instance.removed()) return;
    instance.mover_slot_ = static_cast<std::uint32_t>(movers_.size());
    movers_.push_back(&instance);
}

void Motion::drop(Instance& instance) {
    if (instance.mover_slot_ == Instance::at_rest) return;
    // The last mover fills the gap. If it is the one leaving, the final line still marks it at
    // rest.
    movers_.back()->mover_slot_ = instance.mover_slot_;
    movers_[instance.mover_slot_] = movers_.back();
    movers_.pop_back();
    instance.mover_slot_ = Instance::at_rest;
}

void Motion::step() {
    // No handler runs here, so the order does not matter; going backwards lets a mover drop out on the way.
    for (std::size_t slot = movers_.size(); slot-- > 0;) {
        Instance& mover = *movers_[slot];
        if (mover.on_path()) {
            follow_route(mover);
        } else if (mover.speed_ != 0) {
            mover.move_by(mover.heading_ * mover.speed_);
        } else {
            drop(mover);
        }
    }
}

void Motion::follow_route(Instance& instance) {
    if (instance.path_speed <= 0) return;
    Route& route = *instance.route_;
    route.advance(instance.path_speed);
    instance.move_to(route.position());
    if (route.leads_anywhere() && route.direction() != instance.direction()) instance.set_direction(route.direction());
    if (route.finished()) instance.end_path();
}

}  // namespace qx
