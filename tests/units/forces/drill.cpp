#include "units/forces/drill.h"

#include "runtime/catalog.h"
#include "units/civil/civil.h"
#include "units/military/military.h"
#include "units/services/services.h"

namespace qx {
namespace {

const Catalog& drill_catalog() {
    static const Catalog catalog = [] {
        Catalog forces(kind_tree());
        add_civil(forces);
        add_military(forces);
        add_services(forces);
        fill_with_props(forces);
        return forces;
    }();
    return catalog;
}

}  // namespace

Drill::Drill(std::uint64_t seed) : PropScene(drill_catalog(), seed) {}

HumanRecord& Drill::armed(Kind kind, int weaponchoice) {
    for (;;) {
        HumanRecord& made = human(kind);
        if (made.weaponchoice == weaponchoice) return made;
        made.destroy();
    }
}

bool Drill::passes_through(const Instance& target, Kind projectile) {
    const Ref shot = create(projectile, target.position()).ref();
    run();
    const bool passed = alive(shot);
    game.world.destroy_all(projectile);
    return passed;
}

}  // namespace qx
