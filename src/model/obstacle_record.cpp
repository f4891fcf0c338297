/*
 * Lets fields be set by name: `allowed` here, other names through Actor.
 */
#include "model/obstacle_record.h"

namespace qx {

bool ObstacleRecord::set_field(std::string_view name, double value) {
    if (name == "allowed") {
        allowed = value != 0;
    } else {
        return Actor::set_field(name, value);
    }
    return true;
}

}  // namespace qx
