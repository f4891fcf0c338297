#pragma once

namespace qx {

class Catalog;

/// The title, the pages around it, and the tutorial.
void add_frontend(Catalog& catalog);

}  // namespace qx
