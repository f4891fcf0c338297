#pragma once

#include <string_view>

#include "model/actor.h"
#include "runtime/drawing/draw_styles.h"

namespace qx {

/// A button that stands in a room of the menus, and is as large as its picture. A subclass acts in `press` or
/// `release`; a release counts wherever its press began.
class RoomButton : public Actor {
public:
    /// The picture at rest and under the pointer.
    explicit RoomButton(Sheet<2> look);

    void on_create() override { visible = shown(); }
    void on_press() override;
    void on_release() override;
    void on_update() override;

protected:
    /// A hidden one does not act.
    virtual bool shown() const { return true; }
    virtual bool lights_up() const { return true; }
    virtual void press() {}
    virtual void release() {}

    void click() const;
};

/// Gold capitals over their shadow, centred on `at`.
void draw_page_label(Canvas& canvas, std::string_view text, Vec2 at, Vec2 scale);

/// White capitals, centred both ways.
TextStyle page_text(double scale);

}  // namespace qx
