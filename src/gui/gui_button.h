#pragma once

#include "gui/button.h"
#include "model/actor.h"

namespace qx {

/// A kind that is one button of the HUD. A subclass says where it stands, when it is there and what it does.
class GuiButton : public Actor {
public:
    explicit GuiButton(const ButtonStyle& style) : button(style) {}

    void on_update() override;
    void on_draw(Canvas& /*canvas*/) const override {}
    void on_draw_gui(Canvas& canvas) const override;

    /// Its centre, in GUI pixels.
    virtual Vec2 anchor() const = 0;
    virtual bool shown() const { return true; }
    /// A locked button shows without reacting, and an unseen one may react.
    virtual bool reacts() const { return shown(); }

    Button button;

protected:
    virtual void press() {}
    virtual void release() {}
    /// Called while it is shown. An override calls `draw_face` and adds its icon, label and tooltip.
    virtual void draw(Canvas& canvas) const { draw_face(canvas); }

    void draw_face(Canvas& canvas) const { button.draw(canvas, anchor()); }
    void draw_face(Canvas& canvas, int frame) const { button.draw(canvas, anchor(), frame); }
    bool wants_tooltip() const { return button.mouse_over && global().tooltips; }
};

}  // namespace qx
