#pragma once

#include <gmock/gmock.h>

#include "support/scene.h"

namespace qx {

/// The game from its start, on the title.
class Menus : public testing::Test, public Scene {
protected:
    Menus() { start(); }

    /// A button of the HUD, and the frames it takes to answer.
    void press(Kind button) {
        tap(anchor(button));
        run(15);
    }
    /// Enters it without a button, and runs its first frame.
    void open(Room page) {
        enter(page);
        run();
    }
};

}  // namespace qx
