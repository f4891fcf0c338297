/*
 * Draws the militia circle around a hero, Jack or the Jailer, while the militia flag is up.
 */
#include "heroes/hero.h"

#include "model/sprites.h"
#include "runtime/drawing/canvas.h"

namespace qx::units {

void draw_militia_radius(Canvas& canvas, const Actor& hero) {
    if (hero.global().militia) canvas.sprite(spr_jackradius, hero.position(), {.scale = {0.7, 0.7}});
}

}  // namespace qx::units
