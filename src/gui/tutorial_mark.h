#pragma once

#include "runtime/assets.h"
#include "runtime/geometry.h"

namespace qx {

class Canvas;
struct Globals;

/// The step of the tutorial that waits for a button, if any does.
struct TutorialMark {
    int step = 0;  ///< 0 for none

    bool due(const Globals& global) const;
    /// Moves the tutorial on if it is waiting here.
    void pass(Globals& global) const;
    /// Draws the button's face again in yellow while the tutorial is waiting here.
    void draw(Canvas& canvas, const Globals& global, SpriteId face, Vec2 centre) const;
};

}  // namespace qx
