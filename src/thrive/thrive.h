#pragma once

namespace qx {

class Catalog;

/// The Roduza campaign: its pace, its Chinooks, its material, and the people and things found only on its maps.
void add_thrive(Catalog& catalog);

}  // namespace qx
