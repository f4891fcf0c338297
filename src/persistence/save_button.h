/*
 * Binds a palette button to one slot number, which sets both its place in the row and the files
 * that a release writes.
 */
#pragma once

#include "gui/gui_button.h"

namespace qx {

/// One slot on the palette's Save page.
class SaveButton final : public GuiButton {
public:
    explicit SaveButton(int slot);

    void on_timer(int slot) override;

    Vec2 anchor() const override { return {Anchors::item_x(slot_), global().y2}; }
    bool shown() const override;

private:
    enum Timer { end_notice };

    void press() override;
    void release() override;
    void draw(Canvas& canvas) const override;

    int slot_;
};

}  // namespace qx
