/*
 * Sets three vehicle fields by name and hands other names to Actor. Counts lose their fraction:
 * 2.9 becomes 2.
 */
#include "model/vehicle_record.h"

namespace qx {

bool VehicleRecord::set_field(std::string_view name, double value) {
    if (name == "AIcontrol") {
        AIcontrol = value != 0;
    } else if (name == "occupied") {
        occupied = static_cast<int>(value);
    } else if (name == "destroyme") {
        destroyme = static_cast<int>(value);
    } else {
        return Actor::set_field(name, value);
    }
    return true;
}

}  // namespace qx
