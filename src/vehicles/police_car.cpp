/*
 * Defines two police cars that share their looks and capacity. `PoliceCar` adds a patrol timer to
 * the roaming car: each round it roams, deploys its crew near zombies or, once empty and with the
 * coast clear, shows itself closed. Its overrides hand the remaining work to the base.
 * `SimplePoliceCar` instead replaces the base's creation, update and tick, and moves only when
 * ordered.
 */
#include "vehicles/police_car.h"

#include "model/colours.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"
#include "vehicles/topics.h"

namespace qx {
namespace {

constexpr Seat partners[] = {{kind::cop, 1}, {kind::copshotgun, 1}};
constexpr Seat two_cops[] = {{kind::cop, 2}};
constexpr VehicleLooks livery{spr_copcar,       spr_copcarlights, spr_copcardoor,
                              spr_copcarbroken, spr_copcarfire,   spr_copcarbare};

constexpr GroundTraits simple_police_car_traits{
    .kind = kind::frankiecar, .capacity = 2, .seats = two_cops, .looks = livery, .bar = colour::police_blue};

/// A police car that only maps place. It has no doors, no AI and no markers, and heeds neither pause nor obstacles.
class SimplePoliceCar final : public Car {
public:
    explicit SimplePoliceCar(const GroundTraits& row) : Car(row) {
        // The scale stays as the map set it, so the shape has to be shrunk here by the same factor
        // that `on_draw` applies to the picture.
        set_shape(Shape::turning(sprite()->shape.size * look_scale));
    }

    static void contacts(Contacts& on, const GroundTraits& row) {
        Car::contacts(on, row);
        for (const Kind passed : {kind::block, kind::furnitureP, kind::attackmeshadow}) on.ignore(passed);
    }

    void on_create() override { roll_out(); }
    void on_update() override {}

    void on_right_press() override {
        // If nobody gets out, the boarding bar and the selection stay as they are.
        if (!crew.let_out_one_of_each(exit_scatter)) return;
        bar_boarding();
        selected = 0;
    }

    void on_draw(Canvas& canvas) const override {
        // A map scale of 1 is drawn at 1 * 0.5, which equals the scale in `police_car_traits`.
        canvas.sprite(sprite(), position(),
                      {.frame = image_index(), .scale = scale() * look_scale, .angle = image_angle()});
        draw_selection(canvas);
    }

private:
    /// It keeps the map's scale, and at 1 is as large as any police car.
    static constexpr double look_scale = 0.5;
    static constexpr double pace = 2;
    static constexpr double arrival_range = 6;

    void tick() override {
        if (distance_to(pointer()) < arrival_range) Driving = false;
        if (selected != 0 && activatedriving && Rotateallowed) turn_with_heading();
        break_down_if_spent();
        unload();
        show(manned() ? VehicleState::lit : VehicleState::closed);
    }

    void take_selection() override {
        if (!intact() || !manned() || any_human_selected()) return;
        selected = 1;
        claim_selection();
    }

    bool hears_taps() const override { return true; }

    void take_order(Vec2 point) override {
        Car::take_order(point);
        // Set after the base has taken the order, so that this pace is the one that holds. As
        // `on_update` is empty, a pause does not bring it to 0.
        path_speed = pace;
    }

    bool any_human_selected() const {
        for (const Instance& human : world().all(kind::humanPC)) {
            if (human.selected != 0) return true;
        }
        return false;
    }
};

}  // namespace

// The `extern` declaration in the header gives this constant external linkage; `constexpr` alone
// would confine it to this file.
constexpr GroundTraits police_car_traits{.kind = kind::copcar,
                                         .scale = {0.5, 0.5},
                                         .capacity = 2,
                                         .seats = partners,
                                         .looks = livery,
                                         .doors = {.open_delay = 20, .close_delay = 20, .stop_it = true},
                                         .marked_while = VehicleState::lit,
                                         .watch_period = 200,
                                         .bar = colour::police_blue};

void PoliceCar::on_create() {
    RoamingCar::on_create();
    arm(roam_timer, first_tick);
}

void PoliceCar::on_timer(int slot) {
    // Every other slot must reach the base, or its own timers would go unanswered.
    if (slot == roam_timer) return patrol();
    RoamingCar::on_timer(slot);
}

void PoliceCar::on_update() {
    // Worked out anew at each update, so the car stops in a pause and picks up its road speed
    // afterwards.
    if (Driving) path_speed = global().pause ? 0 : road_speed();
}

void PoliceCar::tick() {
    if (AIcontrol) turn_with_heading();
    RoamingCar::tick();
    // Comes after the base's tick so that the lit look replaces whatever that tick has shown,
    // though not while the doors are open.
    if (manned() && shut()) show(VehicleState::lit);
}

void PoliceCar::patrol() {
    // Armed before the early return, so that a car under the player's control keeps its rounds and
    // resumes patrolling once the AI has it back.
    arm(roam_timer, 300);
    if (!AIcontrol || !intact()) return;
    if (!manned()) {
        if (coast_clear()) show(VehicleState::closed);
    } else if (zombie_close()) {
        // Zombies nearby take precedence: a manned car roams only when none are close.
        deploy();
    } else {
        roam();
    }
}

void add_police_cars(Catalog& catalog) {
    catalog.add<PoliceCar>(police_car_traits);
    catalog.add<SimplePoliceCar>(simple_police_car_traits);
}

}  // namespace qx
