#pragma once

#include <cstdint>

#include "runtime/geometry.h"

namespace qx {

class Canvas;
struct Label;

/// The pictogram over a button's caption. They are the frames of `spr_signs`, in this order.
enum class Sign : std::uint8_t {
    units,
    civilian,
    zombie,
    raider,
    hero,
    zombie_hero,
    car,
    aircraft,
    tower,
    bolt,
    bomb,
    virus,
    settings,
    human_settings,
    zombie_settings,
    spawner,
    brush,
    chip,
    reticle,
    name_tag,
    help,
    back,
    wall,
    barricade,
    gate,
    floor,
    bulb,
    generator,
    none,
};

/// Draws it as large as fits between `top` and `bottom`, which are measured down from the button's centre.
void draw_sign(Canvas& canvas, Sign sign, Vec2 centre, double top, double bottom);

/// Fits it between the upper edge of a tab or a tool and its caption, and draws the caption too.
void draw_signed_label(Canvas& canvas, Sign sign, Vec2 centre, const Label& label);

}  // namespace qx
