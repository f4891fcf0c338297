#pragma once

namespace qx {

class Catalog;

/// Civilians, militia and police.
void add_civil(Catalog& catalog);

}  // namespace qx
