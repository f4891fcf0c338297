#include "runtime/world/catalog.h"
#include "thrive/topics.h"
#include "vehicles/helicopter_guard.h"

namespace qx::units {
namespace {

constexpr UnitTraits backup_guard = varied(helicopter_guard, [](UnitTraits& row) {
    row.kind = kind::heliguardchinook;
    row.health.full = 1000;
    row.look.body = Sheet<2>{spr_soldierhelithrive};
    row.timers.zombie_fire = every(1, 5);
    row.timers.human_ai = every(60);
    row.weapon.at_zombies.cooldown = {1, 6};
});

/// Guards the pickup Chinook on a long leash, for as long as there is one.
class BackupGuard final : public HelicopterGuard {
public:
    using HelicopterGuard::HelicopterGuard;

private:
    void zombie_fire_tick() override {
        // A far view or a slow machine halves his rate of fire, and the two together restore it.
        if (global().zoomed_out() != slow()) arm(zombie_fire_timer, random().real(2, 10));
        HelicopterGuard::zombie_fire_tick();
    }

    void tether() override {
        if (!world().exists(kind::chinookexfileave)) return destroy();
        if (farther_than(kind::chinookexfileave, 95)) set_speed(random().pick({0.0, 0.2}));
        if (farther_than(kind::chinookexfileave, 100)) head_for(nearest(kind::chinookexfileave)->position());
    }
};

}  // namespace
}  // namespace qx::units

void qx::add_backup_guard(Catalog& catalog) {
    catalog.add<units::BackupGuard>(units::backup_guard);
}
