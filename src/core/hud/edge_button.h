#pragma once

#include <string_view>

#include "gui/gui_button.h"
#include "runtime/drawing/colour.h"

namespace qx {

struct EdgeLook {
    Sheet<3> face;
    int hover_delay = 2;
    double y = 0;
    bool on_right = false;
    std::string_view caption{};
    double caption_width = 0.4;  ///< its scale across
    Colour caption_colour = colour::white;
};

/// A button that is always there, half sunk into a side of the screen. It stays pressed while its mode is on.
class EdgeButton : public GuiButton {
public:
    explicit EdgeButton(const EdgeLook& look);

    Vec2 anchor() const override;

protected:
    virtual bool mode_is_on() const = 0;

    void draw(Canvas& canvas) const override;
    void draw_caption(Canvas& canvas) const;

private:
    EdgeLook look_;
};

}  // namespace qx
