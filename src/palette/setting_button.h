#pragma once

#include "gui/palette_button.h"
#include "model/operations.h"

namespace qx {

/// A button that changes a rule of the world. Unlike an item, it leaves the selection alone.
class SettingButton : public PaletteButton {
public:
    using PaletteButton::PaletteButton;

protected:
    virtual void change() = 0;

private:
    void press() final {
        global().spawn = 0;
        change();
        free_units(game());
    }
};

}  // namespace qx
