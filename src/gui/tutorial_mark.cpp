/*
 * Compares a button's step with the tutorial's number, to advance it or to tint the button.
 */
#include "gui/tutorial_mark.h"

#include "model/globals.h"
#include "runtime/drawing/canvas.h"

namespace qx {

bool TutorialMark::due(const Globals& global) const {
    // The tutorial's own count starts from 0, so an unmarked button must be ruled out first.
    return step != 0 && global.tutorial == step;
}

void TutorialMark::pass(Globals& global) const {
    if (due(global)) ++global.tutorial;
}

void TutorialMark::draw(Canvas& canvas, const Globals& global, SpriteId face, Vec2 centre) const {
    constexpr Colour yellow = Colour::rgb(255, 250, 0);
    if (due(global)) canvas.sprite(face, centre, {.colour = yellow});
}

}  // namespace qx
