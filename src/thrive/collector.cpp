/*
 * Defines a police officer turned collector, who walks to caches of material while his AI is on. A
 * varied traits row supplies his figures, and his own upkeep tick ends by choosing whether to seek
 * a cache or halt.
 */
#include "runtime/world/catalog.h"
#include "thrive/topics.h"
#include "units/civil/police.h"

namespace qx::units {
namespace {

constexpr UnitTraits collector = varied(police_officer, [](UnitTraits& row) {
    row.kind = kind::collector;
    row.zombie = kind::zombiecollector;
    // This replaces the whole entry, so members not named here take their defaults and not the
    // officer's values.
    row.health = {.full = 300, .bar_divisor = 200};
    row.look.body = Sheet<2>{spr_materialgather};
    row.look.infected = {};
    row.timers.drip = {};
    row.turns = false;
    row.crew_vehicle = no_kind;
});

/// A worker with a pistol, who under his AI goes from one cache of material to the next.
class Collector final : public Police {
public:
    using Police::Police;

    static void contacts(Contacts& on, const UnitTraits& row) {
        Police::contacts(on, row);
        on(kind::woodmatevenmoresuper, &Collector::end_path);
    }

private:
    void upkeep_tick() override {
        command.note_arrival();
        take_treatment();
        spinonce = true;
        fall_if_spent();
        keep_distance_from(Side::zombies);
        obey_ai_switch();
        command.take_name();
        turn_at_obstacle(Side::zombies);
        if (AIactivate) seek_cache();
    }

    void seek_cache() {
        constexpr double danger_range = 300;
        constexpr double tempting_range = 600;
        // Without lineofsight he always sets out. With it, a cache at 500 and the nearest zombie
        // at 400 let him go, while a zombie at 250 holds him back.
        const bool dares = !lineofsight || (nearer_than(kind::woodmatevenmoresuper, tempting_range) &&
                                            farther_than(kind::zombie, danger_range));
        if (const Instance* cache = dares ? nearest(kind::woodmatevenmoresuper) : nullptr) {
            command.target = cache->position();
            walk(*this, command.target, path_pace(global()), PathEnd::turn_back);
        }
        // Holding back only prevents a new walk; this ends one already under way.
        if (lineofsight && nearer_than(kind::zombie, danger_range)) end_path();
    }
};

}  // namespace
}  // namespace qx::units

void qx::add_collector(Catalog& catalog) {
    catalog.add<units::Collector>(units::collector);
}
