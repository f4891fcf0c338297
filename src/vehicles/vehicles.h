#pragma once

namespace qx {

class Catalog;

/// All vehicles and aircraft, and the traffic.
void add_vehicles(Catalog& catalog);

}  // namespace qx
