/*
 * Runs the title's clouds and rain from timers that belong to a controller actor. start_storm arms
 * one timer for each cloud and shower, and the controller must pass each of these that fires to
 * feed_storm, which creates the actors and arms the same slot again. What is created then drifts
 * in a straight line and destroys itself when its life ends.
 */
#include "frontend/storm.h"

#include "frontend/topics.h"
#include "model/actor.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

struct CloudTraits {
    Kind kind;
    SpriteId look;
    int slot;  ///< the controller's timer that sends one
    Vec2 start;
    Range drift;
    int life;
};

constexpr CloudTraits clouds[] = {
    {.kind = kind::titlemediumclouds,
     .look = spr_titlemediumclouds,
     .slot = 0,
     .start = {-1920, 0},
     .drift = {0.5, 1},
     .life = 7000},
    {.kind = kind::titleincityclouds,
     .look = spr_titleincityclouds,
     .slot = 1,
     .start = {-1920, 40},
     .drift = {1.3},
     .life = 3600},
    {.kind = kind::title_smallclouds,
     .look = spr_title_smallclouds,
     .slot = 2,
     .start = {-1500, 150},
     .drift = {0.3, 0.5},
     .life = 12000},
};

struct DropTraits {
    Kind kind;
    double scale = 1;
    Vec2 velocity{5, 10};
};

/// A sheet of rain, fed by one of the controller's timers.
struct Shower {
    int slot;
    Layer layer;
    DropTraits drop;
};

// Slots must stay distinct across both tables and the controller's other timers, because
// feed_storm acts on every row that matches.
constexpr Shower showers[] = {
    {.slot = 4, .layer = layer::Rainfront, .drop = {.kind = kind::rainsbig}},
    {.slot = 5, .layer = layer::Plane, .drop = {.kind = kind::rainsmall, .scale = 0.2, .velocity = {2, 5}}},
    {.slot = 6, .layer = layer::Buildingsmiddle, .drop = {.kind = kind::rainsmedium, .scale = 0.5, .velocity = {3, 7}}},
};

// Counted for each shower: with a life of 120 ticks, about 360 of its drops are in the air at
// once.
constexpr int drops_per_frame = 3;
constexpr Range rain_span{-1990, 3800};

/// Moves in a straight line until its time is up.
class Drifter : public Actor {
public:
    void on_timer(int /*slot*/) override { destroy(); }

protected:
    void drift(Vec2 velocity, int life) {
        // Needs the actor in place, so it is called from on_create. A velocity of {3, 7} becomes a
        // heading and a speed of about 7.6.
        head_for(position() + velocity);
        set_speed(length(velocity));
        arm(vanish, life);
    }

private:
    enum Timer { vanish };
};

class Cloud final : public Drifter {
public:
    explicit Cloud(const CloudTraits& traits) : traits_(traits) { set_sprite(traits.look); }

    void on_create() override { drift({random().real(traits_.drift), 0}, traits_.life); }

private:
    const CloudTraits& traits_;
};

class Drop final : public Drifter {
public:
    explicit Drop(const DropTraits& traits) : traits_(traits) { set_sprite(spr_rain); }

    void on_create() override {
        set_scale(traits_.scale);
        drift(traits_.velocity, 120);
    }

    /// A display that is taller than the room would show the rain begin in mid-air, so the fall is spread over it.
    void on_draw(Canvas& canvas) const override {
        const Vec2 middle = world().area().centre();
        // In a room 1080 high under a display 1620 high this is 1.5: a drop at 0 is drawn at 540 -
        // 540 * 1.5 = -270, the display's top when centred. The floor of 1 leaves shorter displays
        // alone.
        const double stretch = std::max(camera().size.y / world().area().height(), 1.0);
        canvas.sprite(sprite(), middle + (position() - middle) * stretch, {.scale = scale()});
    }

private:
    const DropTraits& traits_;
};

}  // namespace

void start_storm(Actor& controller) {
    for (const CloudTraits& cloud : clouds) controller.arm(cloud.slot, controller.random().real(1, 600));
    for (const Shower& shower : showers) controller.arm(shower.slot, 1);
}

// A slot that matches no row does nothing.
void feed_storm(Actor& controller, int slot) {
    for (const CloudTraits& cloud : clouds) {
        if (cloud.slot != slot) continue;
        controller.world().create(cloud.kind, cloud.start);
        controller.arm(slot, controller.random().real(500, 3600));
    }
    for (const Shower& shower : showers) {
        if (shower.slot != slot) continue;
        controller.arm(slot, 1);
        for (int drop = 0; drop < drops_per_frame; ++drop) {
            controller.world().create(shower.drop.kind, {controller.random().real(rain_span), 0}, shower.layer);
        }
    }
}

void add_storm(Catalog& catalog) {
    for (const CloudTraits& cloud : clouds) catalog.add<Cloud>(cloud);
    for (const Shower& shower : showers) catalog.add<Drop>(shower.drop);
    // No shower uses this kind, so it is registered apart, with the default scale and velocity.
    catalog.add<Drop>(DropTraits{.kind = kind::rain});
}

}  // namespace qx
