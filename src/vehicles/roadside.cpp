/*
 * Supplies the maps' roads with traffic, arrows and wrecks. A traffic source tries to create a car
 * at random intervals, and cars that touch an arrow hide it for a while. The wrecks share one
 * base, which holds their traits and emits puffs; the derived classes decide when to puff and
 * which particle set receives them.
 */
#include "model/actor.h"
#include "model/remove_tool.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"
#include "vehicles/topics.h"

// What the maps place along their roads.
namespace qx {
namespace {

/// Where traffic enters the map, until the outbreak has taken hold.
class TrafficSource final : public Actor {
public:
    void on_create() override { arm(next_car, 30); }

    void on_timer(int /*slot*/) override {
        constexpr int outbreak = 100;
        // Armed before the checks, so that a refused attempt is followed by another after a new
        // random wait.
        arm(next_car, random().real(60, 2000));
        if (world().count(kind::zombie) >= outbreak || world().count(kind::civcar) >= traffic_limit()) return;
        // A car still within 50 of the entry cancels this attempt, which keeps new traffic from
        // appearing on top of it.
        if (!within(kind::civcar, 50)) create_here(random().pick({kind::civcar, kind::civtruck}), layer::Vehicles);
    }

private:
    enum Timer { next_car };

    int traffic_limit() const {
        if (room() == rm_neighborhood) return on_desktop() ? 15 : 7;
        if (room() == rm_devroom) return on_desktop() ? 100 : 40;
        // Any count is at least 0, so the test in `on_timer` keeps all other rooms free of new
        // traffic.
        return 0;
    }
};

/// A painted arrow, which hides while traffic passes over it.
class RoadMarker final : public Actor {
public:
    RoadMarker() { set_look(spr_up); }

    static void contacts(Contacts& on) { on(kind::civcar, &RoadMarker::hide); }

    void on_create() override { set_shape(Shape::turning(spr_up.size)); }
    void on_timer(int /*slot*/) override { visible = true; }

private:
    enum Timer { reappear };

    void hide() {
        visible = false;
        // Each further contact starts the wait afresh, so the arrow returns 120 ticks after the
        // last one.
        arm(reappear, 120);
    }
};

struct WreckTraits {
    Kind kind = no_kind;
    SpriteId look{};
    Colour smoke{};
    Vec2 engine{};  ///< where the smoke comes from
};

class WreckedCar : public Actor {
public:
    explicit WreckedCar(const WreckTraits& row) : traits(row) { set_look(row.look); }

    void on_press() override { remove_by_tool(*this); }

protected:
    void puff(Particles& into, Colour colour) const {
        constexpr double drift = 100;
        // Wrecks far out of view emit nothing. The margin lets those just outside go on, as their
        // smoke may drift into the picture.
        if (!camera().view().grown(drift).contains(position())) return;
        into.smoke(spr_smoke, position() + traits.engine, EffectSize::small, colour, random());
    }

    // Held by reference, so the row must outlive every car made from it.
    const WreckTraits& traits;
};

/// Its smoke seeps out from underneath.
class SmokingCar final : public WreckedCar {
public:
    using WreckedCar::WreckedCar;

    void on_update() override {
        smoke_.update();
        // One puff per update goes into the car's own particles, which `on_draw` can thus place
        // beneath the body.
        puff(smoke_, traits.smoke);
    }

    void on_draw(Canvas& canvas) const override {
        smoke_.draw(canvas);
        draw_self(canvas);
    }

private:
    Particles smoke_;
};

class BurningCar final : public WreckedCar {
public:
    using WreckedCar::WreckedCar;

    void on_create() override {
        arm(smoke_timer, 60);
        arm(flame_timer, 75);
    }

    void on_timer(int slot) override {
        constexpr Colour flame = Colour::rgb(255, 160, 64);
        // Smoke comes at every tick once started. Flames flicker: six of the ten waits are 6 ticks
        // or less, the other four 20 or more.
        arm(slot, slot == smoke_timer ? 1 : random().pick({1, 2, 3, 4, 5, 6, 20, 25, 30, 35}));
        // These puffs join the game's shared effects, so this class neither updates nor draws
        // them.
        puff(game().effects, slot == smoke_timer ? traits.smoke : flame);
    }

private:
    enum Timer { smoke_timer, flame_timer };
};

}  // namespace

void add_roadside(Catalog& catalog) {
    catalog.add<TrafficSource>(kind::choosedrivingspot);
    catalog.add<RoadMarker>(kind::up);
    catalog.add<SmokingCar>(WreckTraits{kind::brokecarcar, spr_brokecarcar, Colour::rgb(153, 153, 153), {15, 0}});
    // A plain `WreckedCar` does not call `puff`, so its smoke colour and engine position can stay
    // at their defaults.
    catalog.add<WreckedCar>(WreckTraits{kind::brokecarcar1, spr_brokecarcar1});
    catalog.add<WreckedCar>(WreckTraits{kind::brokecarcar3, spr_brokecarcar3});
    catalog.add<SmokingCar>(WreckTraits{kind::brokecarcar4, spr_brokecarcar4, colour::white});
    catalog.add<BurningCar>(WreckTraits{kind::brokecarcar5, spr_brokecarcar5, colour::grey});
}

}  // namespace qx
