#pragma once

#include <vector>

#include "gui/button.h"

namespace qx {

class Chinook;

/// The buttons of a selected Chinook: one for each kind aboard, the door's, Drop All and Air Support.
class DropPanel {
public:
    DropPanel();

    void update(Chinook& chinook);
    void draw(Canvas& canvas, const Chinook& chinook) const;

private:
    std::vector<Button> buttons_;  ///< one for each cell
};

}  // namespace qx
