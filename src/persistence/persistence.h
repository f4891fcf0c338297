#pragma once

namespace qx {

class Catalog;

/// The loader, the save buttons and the keepers of Roduza's files.
void add_persistence(Catalog& catalog);

}  // namespace qx
