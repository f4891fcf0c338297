#include "runtime/world/timer_wheel.h"

#include <algorithm>
#include <utility>

#include "runtime/world/world.h"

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
    sort_by_id(due);
    for (const Ref ref : due) {
        Instance* instance = world.find(ref);
        if (instance != nullptr && instance->wake_ == now) wake(*instance, now);
    }
}

/// A spoke is entered frame by frame, and each frame enters instances mostly in order of id, as it wakes them, so a
/// spoke holds a few runs that are each in order already. Merging them two by two costs far less than sorting.
void TimerWheel::sort_by_id(std::vector<Ref>& due) {
    const auto by_id = [](Ref one, Ref other) { return one.id < other.id; };
    run_ends_.clear();
    for (std::size_t end = 1; end <= due.size(); ++end) {
        if (end == due.size() || by_id(due[end], due[end - 1])) run_ends_.push_back(end);
    }
    while (run_ends_.size() > 1) {
        merged_.resize(due.size());
        std::size_t begin = 0;
        std::size_t runs = 0;
        for (std::size_t run = 0; run < run_ends_.size(); run += 2) {
            const std::size_t middle = run_ends_[run];
            const std::size_t end = run + 1 < run_ends_.size() ? run_ends_[run + 1] : middle;
            std::merge(due.begin() + begin, due.begin() + middle, due.begin() + middle, due.begin() + end,
                       merged_.begin() + begin, by_id);
            run_ends_[runs++] = end;
            begin = end;
        }
        run_ends_.resize(runs);
        due.swap(merged_);
    }
}

void TimerWheel::wake(Instance& instance, Frame now) {
    for (int slot = 0; slot < Instance::timer_slots && !instance.removed(); ++slot) {
        if (instance.due_[slot] != now) continue;
        instance.stop(slot);
        instance.on_timer(slot);
    }
    instance.wake_ = Instance::never;
    const Frame next = std::ranges::min(instance.due_);
    if (next != Instance::never) schedule(instance, next, now);
}

}  // namespace qx
