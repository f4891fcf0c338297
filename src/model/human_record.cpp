/*
 * Sets two AI flags by name, taking any nonzero value as true; Actor handles other names.
 */
#include "model/human_record.h"

namespace qx {

bool HumanRecord::set_field(std::string_view name, double value) {
    if (name == "AIcontrol") {
        AIcontrol = value != 0;
    } else if (name == "AIactivate") {
        AIactivate = value != 0;
    } else {
        return Actor::set_field(name, value);
    }
    return true;
}

}  // namespace qx
