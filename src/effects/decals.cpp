// Blood and craters. They pile up by the thousand, so they run on timers alone and cost nothing once they lie still.

#include "effects/topics.h"
#include "model/actor.h"
#include "model/remove_tool.h"
#include "model/sprites.h"
#include "model/world_borders.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

// A row that leaves out speed and life gets a start speed of 0.1 to 0.9 and 1000 timer ticks
// before it dries.
struct BloodTraits {
    Kind kind;
    SpriteId look;
    Range speed{0.1, 0.9};
    int life = 1000;
};

class Blood : public Actor {
public:
    explicit Blood(const BloodTraits& traits) : traits_(traits) { set_sprite(traits.look); }

    void on_create() override {
        constexpr Range size{0.01, 0.1};
        // Width and height are drawn separately, so a splat can be up to ten times as wide as it
        // is high, or the reverse.
        set_scale({random().real(size), random().real(size)});
        face(random().angle());
        set_speed(random().real(traits_.speed));
        arm(dry, traits_.life);
        arm(slide, 1);
    }

    void on_timer(int slot) override {
        if (slot == dry) return destroy();
        // The clamp ends the slide at exactly zero. From 0.1 the steps give 0.02 and then 0;
        // unclamped, the second would leave -0.06 and no timer to correct it.
        set_speed(std::max(speed() - 0.08, 0.0));
        if (speed() > 0) arm(slide, 1);
    }

private:
    enum Timer { dry, slide };

    const BloodTraits& traits_;
};

struct CraterTraits {
    Kind kind;
    SpriteId look;
    double scale = 1;
    // Delays the first step alone; later steps come 60 ticks apart, so a value of 30 shortens the
    // whole fade by 30 ticks.
    int first_fade = 60;
};

class Crater : public Actor {
public:
    explicit Crater(const CraterTraits& traits) : traits_(traits) { set_look(traits.look); }

    void on_create() override {
        set_scale(traits_.scale);
        arm(fade, traits_.first_fade);
        arm(check_borders, 1);
    }

    void on_timer(int slot) override {
        if (slot == fade) return fade_a_step();
        // Neither a crater nor a border moves, so one look is enough.
        for (const Kind border : world_borders) {
            if (touching(border) != nullptr) destroy();
        }
    }

    void on_press() override { remove_by_tool(*this); }

    void on_outside_room() override { destroy(); }

private:
    enum Timer { fade, check_borders };

    void fade_a_step() {
        // Armed before the test, so one timer carries the whole fade. From an alpha of 1, a
        // hundred steps of 0.01 at 60 ticks each last about 6000 ticks.
        arm(fade, 60);
        image_alpha = snapped(image_alpha - 0.01);
        if (image_alpha <= 0) destroy();
    }

    // Held by reference, so the traits must outlive the crater.
    const CraterTraits& traits_;
};

constexpr BloodTraits bloods[] = {
    {.kind = kind::zombieblood1, .look = spr_zombieblood1},
    {.kind = kind::hiveblood, .look = spr_hiveblood, .speed = {0.1, 1.9}},
    {.kind = kind::humanblood1, .look = spr_humanblood1, .life = 7200},
};

constexpr CraterTraits craters[] = {
    {.kind = kind::craterflameexplode, .look = spr_craterflameexplode},
    {.kind = kind::craterrpg, .look = spr_craterrpg},
    {.kind = kind::cratersdb, .look = spr_cratersdb},
    {.kind = kind::cratermdb, .look = spr_cratermdb, .scale = 1.5},
    {.kind = kind::craterhdb, .look = spr_craterhdb, .scale = 2},
    {.kind = kind::craternukeexplode, .look = spr_craternukeexplode, .first_fade = 30},
};

}  // namespace

void add_decals(Catalog& catalog) {
    for (const auto& traits : bloods) catalog.add<Blood>(traits);
    for (const auto& traits : craters) catalog.add<Crater>(traits);
}

}  // namespace qx
