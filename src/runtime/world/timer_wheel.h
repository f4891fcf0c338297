#pragma once

#include <vector>

#include "runtime/instance/instance.h"

namespace qx {

/// Wakes instances when their timers fall due.
///
/// An instance is entered once, for its earliest timer. Putting a timer off, as a bite does in every frame, therefore
/// costs nothing: the instance wakes at the old time, finds nothing due and is entered anew.
class TimerWheel {
public:
    void schedule(Instance& instance, Frame due, Frame now);
    void fire(const World& world);

private:
    static constexpr Frame spokes = 2048;

    void sort_by_id(std::vector<Ref>& due);
    void wake(Instance& instance, Frame now);

    std::vector<std::vector<Ref>> waiting_{spokes};
    std::vector<std::size_t> run_ends_;  ///< where each run of a spoke in order of id ends, while it is sorted
    std::vector<Ref> merged_;
};

}  // namespace qx
