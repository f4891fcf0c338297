/*
 * Wakes instances in the frame their next timer is due, from spokes indexed by frame number modulo
 * the wheel's size. Only the wake-up held in wake_ counts for an instance. An entry superseded by
 * an earlier one stays in its spoke and is passed over when that fires.
 */
#include "runtime/timer_wheel.h"

#include <algorithm>
#include <utility>

#include "runtime/world.h"

namespace qx {

void TimerWheel::schedule(Instance& instance, Frame due, Frame now) {
    // A timer beyond one turn of the wheel wakes the instance early, with nothing due, and it is entered again.
    const Frame wake_at = std::min(due, now + spokes - 1);
    if (wake_at >= instance.wake_) return;
    instance.wake_ = wake_at;
    waiting_[wake_at % spokes].push_back(instance.ref());
}

void TimerWheel::fire(const World& world) {
    const Frame now = world.frame();
    std::vector<Ref> due = std::exchange(waiting_[now % spokes], {});
    std::ranges::sort(due, {}, &Ref::id);
    for (const Ref ref : due) {
        Instance* instance = world.find(ref);
        if (instance != nullptr && instance->wake_ == now) wake(*instance, now);
    }
}

void TimerWheel::wake(Instance& instance, Frame now) {
    for (int slot = 0; slot < Instance::timer_slots && !instance.removed(); ++slot) {
        if (instance.due_[slot] != now) continue;
        instance.stop(slot);
        instance.on_timer(slot);
    }
    // Until here wake_ equals now, so schedule turns down any later frame; the minimum of due_
    // then picks up timers that handlers set.
    instance.wake_ = Instance::never;
    const Frame next = std::ranges::min(instance.due_);
    if (next != Instance::never) schedule(instance, next, now);
}

}  // namespace qx
