#pragma once

namespace qx {

class Catalog;

/// The units palette with its world settings and god powers.
void add_palette(Catalog& catalog);

}  // namespace qx
