#include "units/civil/civil.h"

#include "units/civil/civilian.h"
#include "units/civil/militia.h"
#include "units/civil/police.h"

namespace qx {

void add_civil(Catalog& catalog) {
    units::add_civilians(catalog);
    units::add_militia(catalog);
    units::add_police(catalog);
}

}  // namespace qx
