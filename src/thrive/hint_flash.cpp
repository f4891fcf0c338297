/*
 * Lays a green copy of the subject's current sprite over it, with the same frame, scale and angle,
 * so a caller draws the subject first and calls this after.
 */
#include "thrive/hint_flash.h"

#include "model/actor.h"
#include "runtime/drawing/canvas.h"

namespace qx {

void draw_hint_flash(Canvas& canvas, const Actor& subject, int step) {
    constexpr int frames_per_green = 10;
    constexpr Colour greens[] = {Colour::rgb(8, 178, 0), Colour::rgb(12, 255, 0)};
    if (subject.global().tutorialthrive != step) return;
    // The id keeps neighbours from flashing in step.
    const auto turn = static_cast<unsigned>(subject.world().frame() / frames_per_green) + subject.id();
    // With id 7, frames 0 to 9 give turn 7 and the second green, frames 10 to 19 give 8 and the
    // first.
    canvas.sprite(subject.sprite(), subject.position(),
                  {.frame = subject.image_index(),
                   .scale = subject.scale(),
                   .angle = subject.image_angle(),
                   .colour = greens[turn % 2]});
}

}  // namespace qx
