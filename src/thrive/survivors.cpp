/*
 * Fills the maps with people to rescue. On creation a survivor stays one time in six and otherwise
 * destroys itself. One that stays turns about at random and tries units::rescue every 30 frames,
 * until it is fetched or a zombie touches it.
 */
#include <span>

#include "model/sprites.h"
#include "runtime/world/catalog.h"
#include "thrive/topics.h"
#include "units/military/soldier.h"

namespace qx {
namespace {

struct SurvivorTraits {
    Kind kind;
    SpriteId look;
    double scale;
    std::span<const Kind> recruits;  ///< it joins as any of these
};

constexpr Kind medics[] = {kind::medic};
constexpr Kind police[] = {kind::cop, kind::copshotgun};

constexpr SurvivorTraits survivors[] = {
    {kind::savememedic, spr_savememedic, 0.45, medics},
    {kind::savememilitia, spr_savememilitia, 0.42, militia_kinds},
    {kind::savemecop, spr_savemecop, 0.45, police},
};

/// Somebody who waits, helpless, to be fetched. A map offers many places, and only a few are taken each time.
class Survivor final : public Actor {
public:
    explicit Survivor(const SurvivorTraits& traits) : traits_(traits) { set_look(traits.look); }

    static void contacts(Contacts& on) { on(kind::zombie, &Survivor::destroy); }

    void on_create() override {
        // Leaves before the timers are armed, so a place that isn't taken never tests for rescue.
        if (!random().one_in(6)) return destroy();
        set_scale(traits_.scale);
        arm(look_around, 2);
        arm(rescue_test, 2);
    }

    void on_timer(int slot) override {
        if (slot == look_around) {
            // The first turn comes after 2 frames, the later ones after 50 to 3000, so survivors
            // don't turn together.
            arm(look_around, random().real(50, 3000));
            set_image_angle(random().angle());
        } else {
            arm(rescue_test, 30);
            // The recruit is drawn anew for each test, so a survivor from savemecop may be offered
            // as cop now and as copshotgun 30 frames later. The test that succeeds decides.
            units::rescue(*this, random().pick(traits_.recruits));
        }
    }

private:
    enum Timer { look_around, rescue_test };

    const SurvivorTraits& traits_;
};

}  // namespace

void add_survivors(Catalog& catalog) {
    for (const SurvivorTraits& row : survivors) catalog.add<Survivor>(row);
}

}  // namespace qx
