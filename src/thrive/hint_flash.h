#pragma once

namespace qx {

class Actor;
class Canvas;

/// While the hints are at `step`, paints what they speak of over again in two greens by turns.
void draw_hint_flash(Canvas& canvas, const Actor& subject, int step);

}  // namespace qx
