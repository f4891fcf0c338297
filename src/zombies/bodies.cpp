/*
 * Lays down what is left of a dead zombie and clears it away after a time that depends on the
 * frame rate at its fall. Body arms one timer for this, and AlphaBody adds a second that freezes
 * its collapse. BurstingBody watches whether its base class has removed it, and hatches its brood
 * at that moment, be it at birth or later. The tables at the end pair each kind with its look,
 * size and stay.
 */
#include "effects/fleeting.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"
#include "zombies/topics.h"

namespace qx {
namespace {

/// How many frames a body lies, by the frame rate when it fell: a struggling machine is rid of it sooner.
struct Stay {
    int above_45 = 3600;
    int above_30 = 1000;
    int above_10 = 500;
    int slower = 0;

    // The limits are exclusive: with the default figures 46 frames a second give 3600, 45 give
    // 1000, 30 give 500 and 10 give 0.
    constexpr int at(int fps) const {
        if (fps > 45) return above_45;
        if (fps > 30) return above_30;
        return fps > 10 ? above_10 : slower;
    }
};

// It has no zero, so these bodies lie for a while even on the slowest machine.
constexpr Stay long_stay{3600, 3600, 1000, 1000};
// The last figure is left at its default of 0, so at 10 frames a second or below such a body goes
// at once.
constexpr Stay short_stay{1800, 500, 250};

struct BodyTraits {
    Kind kind;
    SpriteId look;
    double scale = 0.35;
    Stay stay{};
    bool always_despawns = false;  ///< whatever the player's setting says
};

// It keeps a reference to its traits, not a copy, so they must outlive every body made from them.
class Body : public Actor {
public:
    explicit Body(const BodyTraits& traits) : traits_(traits) { set_sprite(traits.look); }

    void on_create() override {
        set_scale(traits_.scale);
        set_image_angle(random().angle());
        const int stay = traits_.stay.at(fps());
        if (stay == 0) return destroy();
        arm(despawn, stay - global().delta_factor);
    }

    // While the setting keeps bodies, the timer is only put off by about 500 frames. A body that
    // is already lying therefore still goes once the setting changes.
    void on_timer(int /*slot*/) override {
        if (traits_.always_despawns || global().bodies) return destroy();
        arm(despawn, 500 - global().delta_factor);
    }

protected:
    // Body never arms settle. It is named here so that AlphaBody's slot cannot clash with despawn.
    enum Timer { despawn, settle };

private:
    const BodyTraits& traits_;
};

/// It collapses before it lies still.
class AlphaBody : public Body {
public:
    using Body::Body;

    void on_create() override {
        // The time the sheet takes to reach its resting frame: at a speed of 0.5 that is 9 / 0.5 =
        // 18 frames.
        arm(settle, resting_frame / sprite()->speed);
        Body::on_create();
    }

    void on_timer(int slot) override {
        if (slot != settle) return Body::on_timer(slot);
        set_image_speed(0);
        set_image_index(resting_frame);
    }

private:
    static constexpr int resting_frame = 9;
};

/// A small copy's body, from which the smallest copies hatch when its time is up.
class BurstingBody : public AlphaBody {
public:
    using AlphaBody::AlphaBody;

    void on_create() override {
        AlphaBody::on_create();
        // Still there means that the despawn timer is running and the brood can wait. Otherwise
        // the stay was 0, no timer will come, and it has to hatch now.
        if (!removed()) return;
        burst(layer::ZombieUnits);
        for (int each = 0; each < brood; ++each) create_here(kind::zombieblood1);
    }

    // The settle timer leaves the body in place, so only the despawn timer gets as far as the
    // burst.
    void on_timer(int slot) override {
        AlphaBody::on_timer(slot);
        if (removed()) burst(layer::Units);
    }

private:
    static constexpr int brood = 10;

    void burst(Layer on) {
        for (int each = 0; each < brood; ++each) create_here(kind::zombieabominationsmaller, on);
    }
};

constexpr BodyTraits bodies[] = {
    {kind::zombiedead, spr_zombiedead},
    {kind::zombiedead1, spr_zombiedead1},
    {kind::zombiedead2, spr_zombiedead2},
    {kind::zombiedead3, spr_zombiedead3},
    {kind::zombiedead4, spr_zombiedead4},
    {kind::zombiedead5, spr_zombiedead5},
    {kind::zombiedeadcop, spr_zombiedeadcop},
    {kind::zombiedeadraider, spr_zombiedeadraider},
    {kind::zombiedeadswat, spr_zombiedeadswat},
    {kind::zombiedeadmilitary, spr_zombiedeadmilitary},
    {kind::zombiedeadcollector, spr_zombiedeadcollector},
    {kind::zombiedeadmedic, spr_zombiedeadmedic, 0.4},
    {kind::zombiedeadflamer, spr_zombiedeadflamer, 0.4},
    {kind::zombiedeadnightfeeder, spr_zombiedeadnightfeeder, 0.4, long_stay},
    {kind::zombiedeaddog, spr_zombiedeaddog, 0.15, long_stay},
    {kind::zombiedeadtank, spr_zombiedeadtank, 1.4, long_stay},
    {.kind = kind::zombiedeadsnow,
     .look = spr_zombiedeadsnow,
     .scale = 0.5,
     .stay = long_stay,
     .always_despawns = true},
};

// The look must be a sheet of ten, which makes AlphaBody's resting frame 9 the last one.
constexpr BodyTraits alpha_body(Kind kind, Sheet<10> look, double scale, Stay stay) {
    return {.kind = kind, .look = look, .scale = scale, .stay = stay, .always_despawns = true};
}

}  // namespace

void add_bodies(Catalog& catalog) {
    for (const auto& traits : bodies) catalog.add<Body>(traits);
    catalog.add<AlphaBody>(alpha_body(kind::zombieabominationdead, spr_zombieabominationdead, 0.6, {}));
    catalog.add<BurstingBody>(
        alpha_body(kind::zombieabominationdeadsmall, spr_zombieabominationdeadsmall, 0.1, short_stay));
    catalog.add<AlphaBody>(
        alpha_body(kind::zombieabominationdeadsmaller, spr_zombieabominationdeadsmaller, 0.05, short_stay));
    catalog.add<Fleeting>(FleetingTraits{.kind = kind::zombienothing, .life = 5});
}

}  // namespace qx
