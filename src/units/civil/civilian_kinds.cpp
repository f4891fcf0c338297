/*
 * Registers two kinds of civilian that share the behaviour of `Civilian` and differ in their
 * tables of speeds and periods. The standing kind also overrides the ticks: its general tick
 * refreshes `lineofsight_`, and its upkeep tick reads that to decide whether he may flee zombies.
 */
#include "model/footing.h"
#include "runtime/world/catalog.h"
#include "units/civil/civilian.h"
#include "units/civil/topics.h"

namespace qx::units {
namespace {

/// A map's civilian, who stays put until he sees a zombie, and never multiplies.
class StandingCivilian : public Civilian {
public:
    using Civilian::Civilian;

    void on_create() override {
        Civilian::on_create();
        // Has to follow the base call, which gives him a random heading and may roll him as one
        // who freezes.
        face(0.0);
        ivebeenstopped = false;
    }

    void on_update() override { keep_pace(); }

protected:
    void general_tick() override {
        spinonce = true;
        take_infect_tool();
        settle();
        lineofsight_ = sees_nearest(kind::zombie, lineofsight_);
        if (lineofsight_) attract_zombies();
        // The result is dropped, so the countdown runs and shows, but catching it from the air
        // does not set `infected`.
        breathe_air();
        go_to_helicopter();
        answer_jack();
    }

    void upkeep_tick() override {
        take_treatment();
        fall_if_spent();
        stophere = false;
        if (lineofsight_) flee_zombies();
    }

    void meet_block(Instance& block) override {
        step_back_from(*this, block, 0.1);
        if (spend_spin(3)) set_image_angle(image_angle() + about_face());
    }

    /// Screening finds him as it finds any civilian, but he never calls the fire of eradicate onto himself.
    void mark_for_hazmat() const override { mark_for_screening(); }

private:
    bool lineofsight_ = false;
};

constexpr CivilianTraits walking{
    .kind = kind::civilian,
    .speeds = {0, 0.15, 0.2, 0.25},
    .upkeep = every(60).halved_when_slow().first_after(1, 30),
    .wander = every(100, 600).first_after(1, 30),
    .pace = every(10, 600).first_after(60),
    .repopulation = every(35000, 50000).first_after(1000, 10000),
};

// With no pace period his pace stays at 0 until a flight raises it to 3, a speed of 0.12 before
// `delta_factor`.
constexpr CivilianTraits standing{
    .kind = kind::civilianstandstill,
    .speeds = {0, 0.08, 0.1, 0.12},
    .upkeep = every(30).doubled_when_far().halved_when_slow().first_after(1, 30),
};

}  // namespace

void add_civilians(Catalog& catalog) {
    catalog.add<Civilian>(walking);
    catalog.add<StandingCivilian>(standing);
}

}  // namespace qx::units
