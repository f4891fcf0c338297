/*
 * Runs traffic from a handful of timers and contacts, with a row of civil_rows giving each kind
 * its looks and first occupants. One timer starts a new drive when the car has no path, and
 * another keeps its speed and heading. Zombies nearby make the occupants leave one at a time,
 * which clears the two flags that offer_lift checks. The calm timer sets both again, and the car
 * can then fill up and drive once more.
 */
#include "model/human_record.h"
#include "model/remove_tool.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"
#include "vehicles/topics.h"
#include "vehicles/vehicle.h"

namespace qx {
namespace {

struct CivilTraits {
    Kind kind = no_kind;
    int most_at_start = 0;
    std::array<SpriteId, 3> looks{};
};

constexpr CivilTraits civil_rows[] = {
    {.kind = kind::civcar, .most_at_start = 4, .looks = {spr_civcar, spr_civcar2, spr_civcar3}},
    {.kind = kind::civtruck, .most_at_start = 2, .looks = {spr_truck, spr_truck2, spr_truck3}},
};

/// Traffic, which takes no orders: it wanders the roads, gives lifts, and is abandoned when zombies come close.
class CivilCar final : public Vehicle {
public:
    explicit CivilCar(const CivilTraits& traits) : traits_(traits) { set_look(traits.looks.front()); }

    static void contacts(Contacts& on) {
        suffer_raider_fire(on);
        on(kind::vehicles, &CivilCar::meet_vehicle);
        on(kind::block, &CivilCar::turn_away);
        on(kind::rotategate, &CivilCar::halt);
        on(kind::explosionnuke, &CivilCar::take_blast);
        on(kind::civilian, &CivilCar::offer_lift);
        on(kind::civilianmilitia, &CivilCar::meet_militia);
    }

    void on_create() override {
        occupied = random().integer(1, traits_.most_at_start);
        set_sprite(random().pick(traits_.looks));
        set_scale(0.7);
        head_as_parked();
        arm(wander_timer, 360);
        arm(pace_timer, 30);
        arm(zombie_watch, 30);
        arm(health_check, 120);
    }

    void on_timer(int slot) override {
        switch (slot) {
            case wander_timer: return wander();
            case pace_timer: return keep_pace();
            case zombie_watch: return watch_for_zombies();
            case calm_timer: returntovehicle_ = getbackinvehicle_ = true; return;
            // Health is looked at only here, so a car that has lost it can stand for up to 120
            // frames before it goes.
            case health_check: return intact() ? arm(health_check, 120) : destroy();
            default: break;
        }
    }

    void on_press() override { remove_by_tool(*this); }

private:
    enum Timer { wander_timer, pace_timer, zombie_watch, calm_timer, health_check };

    static constexpr int capacity = 4;
    static constexpr int panic_frames = 600;

    void wander() {
        arm(wander_timer, random().real(30, 120));
        if (!on_path()) turn_away();
    }

    void turn_away() {
        // An empty car stays where it is, even when it touches a block, until a lift mans it
        // again.
        if (manned() && !global().pause) roam();
    }

    // This lasts only until keep_pace next sets the road speed, at most 30 frames later. A gate
    // holds a car for longer because the contact repeats.
    void halt() { path_speed = 0; }

    void keep_pace() {
        arm(pace_timer, 30);
        if (global().pause) return halt();
        path_speed = road_speed();
        if (on_path()) turn_with_heading();
    }

    void watch_for_zombies() {
        arm(zombie_watch, 30);
        if (!returntovehicle_ || !manned() || !within(kind::zombie, 30)) return;
        // The draws 12 to 17 are armed, six of the seventeen values.
        const bool armed_occupant = random().integer(1, 17) > 11;
        let_out(armed_occupant ? random().pick(militia_kinds) : kind::civilian);
        end_path();
        // One person leaves per run, so three aboard take three runs, 30 frames apart. The wait of
        // 600 frames starts only when the last is out.
        if (!manned()) arm(calm_timer, panic_frames);
    }

    // The sight of an abandoned vehicle with zombies about makes everyone run, so a jam empties car by car.
    void meet_vehicle(VehicleRecord& other) {
        if (other.occupied != 0 || !returntovehicle_ || !within(kind::zombie, 250)) return;
        end_path();
        if (!manned()) return;
        let_out(random().one_in(5) ? kind::civilianmilitia : kind::civilian);
        arm(calm_timer, panic_frames);
    }

    void let_out(Kind occupant) {
        create_here(occupant, layer::Units);
        --occupied;
        getbackinvehicle_ = false;
        // This must follow the decrement: while someone is still aboard the flag stays true, and
        // the next watch can let out another.
        returntovehicle_ = manned();
    }

    void take_blast() {
        // Nobody is created here, so those aboard are lost rather than let out.
        occupied = 0;
        VehicleHP -= 1;
    }

    void offer_lift(Instance& unit) {
        if (!returntovehicle_ || !getbackinvehicle_ || occupied >= capacity) return;
        unit.destroy();
        // Only the number is kept. A militia member who boards may get out later as a civilian,
        // since the kind is drawn anew on leaving.
        ++occupied;
    }

    void meet_militia(HumanRecord& militia) {
        // This comes before the lift, so that militia with a zombie within 40 stay out to fight
        // instead of boarding.
        if (within(kind::zombie, 40)) militia.returntovehicle = false;
        if (militia.returntovehicle) offer_lift(militia);
        militia.AIactivate = true;
    }

    // Only a reference is held, so the row must outlive the car. The rows of civil_rows last as
    // long as the program.
    const CivilTraits& traits_;
    bool returntovehicle_ = true;   ///< false for a while once it has been abandoned
    bool getbackinvehicle_ = true;  ///< false once anyone has fled it
};

}  // namespace

void add_civil_cars(Catalog& catalog) {
    for (const CivilTraits& traits : civil_rows) catalog.add<CivilCar>(traits);
}

}  // namespace qx
