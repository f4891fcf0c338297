#pragma once

namespace qx {

class Catalog;

/// The screening marker, and those of vehicles and towers.
void add_target_markers(Catalog& catalog);

}  // namespace qx
