#pragma once

namespace qx {

class Canvas;
class Game;

/// Writes the counters and notices of a map on the GUI pass.
void draw_readout(Canvas& canvas, const Game& game);

}  // namespace qx
