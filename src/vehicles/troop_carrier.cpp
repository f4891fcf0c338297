/*
 * Defines the troop carriers, which wait for their crew, roam while the coast is clear and deploy
 * when zombies come close. Decisions fall in `watch`, on a timer that boarding soldiers can set
 * back.
 */
#include "vehicles/troop_carrier.h"

#include "model/sprites.h"
#include "runtime/world/catalog.h"
#include "vehicles/topics.h"

namespace qx {
namespace {

constexpr Seat soldiers[] = {{kind::military, 8}};
// The counts match the van's capacity: 7 + 1 = 8.
constexpr Seat swat_team[] = {{kind::swatelitesmg, 7}, {.kind = kind::swatelite, .count = 1, .weaponchoice = 1}};

constexpr GroundTraits swat_van_traits{
    .kind = kind::swatvan,
    .scale = {0.6, 0.65},
    .capacity = 8,
    .seats = swat_team,
    .looks = {spr_swat, {}, spr_swatdoor, spr_swatbroken, spr_swatfire, spr_swatbare},
    .watch_period = 200,
    .bar = Colour::rgb(0, 170, 255),
};

class SwatVan final : public TroopCarrier {
public:
    using TroopCarrier::TroopCarrier;

private:
    void tick() override {
        if (AIcontrol) turn_with_heading();
        TroopCarrier::tick();
    }
};

}  // namespace

constexpr GroundTraits humvee_traits{
    .kind = kind::militarytruck,
    .scale = {0.65, 0.6},
    .capacity = 8,
    .seats = soldiers,
    .looks = {spr_humvee, {}, spr_humveeopen, spr_humveebroken, spr_humveefire, spr_humveebare},
    .watch_period = 200,
};

void TroopCarrier::watch() {
    RoamingCar::watch();
    if (!AIcontrol || !intact()) return;
    if (manned() && zombie_close()) deploy();
    // While danger lasts, the carrier neither roams nor changes its look. `manned()` is asked
    // again below because `deploy` may have changed the answer.
    if (!coast_clear()) return;
    if (manned()) {
        roam();
        activatedriving = Rotateallowed = true;
    }
    show(VehicleState::closed);
}

void TroopCarrier::meet_crew(Instance& unit, const Seat& seat) {
    // Each arriving soldier restarts the wait, here 200 ticks, so the carrier does not leave while
    // others are still coming aboard.
    if (waits_for_crew()) arm(watch_timer, traits.watch_period);
    RoamingCar::meet_crew(unit, seat);
}

void add_troop_carriers(Catalog& catalog) {
    catalog.add<Humvee>(humvee_traits);
    catalog.add<SwatVan>(swat_van_traits);
}

}  // namespace qx
