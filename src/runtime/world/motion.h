#pragma once

#include <vector>

#include "runtime/instance/instance.h"

namespace qx {

/// Moves the instances that have a speed or a path. One that has come to rest drops out.
class Motion {
public:
    void add(Instance& instance);
    void drop(Instance& instance);
    void step();

private:
    static void follow_route(Instance& instance);

    std::vector<Instance*> movers_;
};

}  // namespace qx
