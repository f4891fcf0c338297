#pragma once

namespace qx {

class Catalog;

/// The build palette, its tools, and the preview of the piece under the pointer.
void add_build(Catalog& catalog);

}  // namespace qx
