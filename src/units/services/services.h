#pragma once

namespace qx {

class Catalog;

/// Medics, SWAT, hazmat teams with their eradicate marker, and fire fighters.
void add_services(Catalog& catalog);

}  // namespace qx
