#pragma once

#include <gmock/gmock.h>

#include "support/scene.h"

namespace qx {

/// The game from its start, on the title.
class Menus : public testing::Test, public Scene {
protected:
    Menus();

    void click(Kind button) { tap_room(first(button)->position()); }
    /// A button of the HUD.
    void press(Kind button);
    /// Enters it without a button, and runs its first frame.
    void open(Room page);

    MemoryFiles::Contents& files = host.memory.contents;
};

}  // namespace qx
