// What leaves a weapon besides its rounds: the flash, the smoke and the flamethrower's fire.

#include "effects/fleeting.h"
#include "effects/topics.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

class SmokePuff : public Actor {
public:
    SmokePuff() { set_sprite(spr_bulletsmoke); }

    void on_create() override {
        set_scale({global().bulletsmoketrailX, global().bulletsmoketrailY});
        // Decided once, at creation; a puff born above a zoom of 0.5 stays hidden but still runs
        // its fade.
        visible = !above(global().zoom_level, 0.5);
    }

    void on_update() override {
        set_scale(scale() + Vec2{0.005, 0.005});
        // From full opacity, 0.02 an update lasts 50 updates, in which each side of the scale
        // grows by 0.25; zooming out ends it early.
        image_alpha -= 0.02;
        if (at_most(image_alpha, 0) || global().zoomed_out()) destroy();
    }
};

class Flame : public Actor {
public:
    Flame() { set_look(Sheet<last_frame + 1>(spr_flame)); }

    void on_create() override { set_scale({0.5, 0.3}); }

    void on_update() override {
        // The sheet plays once, since reaching its last frame ends the flame.
        if (image_index() >= last_frame || farther_than(kind::hazmat, 5)) destroy();
    }

private:
    // An index, not a count: frames run from 0 to 21, so the sheet is given 22.
    static constexpr int last_frame = 21;
};

constexpr FleetingTraits muzzle_flashes[] = {
    {.kind = kind::Pistolmuzzle, .look = spr_Pistolmuzzle, .scale = 0.1},
    {.kind = kind::Shotgunmuzzle, .look = spr_Shotgunmuzzle, .scale = 0.1},
};

}  // namespace

void add_gunfire(Catalog& catalog) {
    for (const auto& traits : muzzle_flashes) catalog.add<Fleeting>(traits);
    catalog.add<SmokePuff>(kind::bulletsmoke);
    catalog.add<Flame>(kind::flame);
}

}  // namespace qx
