/*
 * Sets the desktop cursor and runs an on-screen thumb stick. The stick claims the touch slot of a
 * thumb that lands inside its circle, follows it until that touch lifts, then lets its knob sink
 * back to the centre.
 */
#include <optional>

#include "core/topics.h"
#include "model/actor.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

class Cursor final : public Actor {
public:
    void on_update() override {
        if (on_desktop()) host().set_cursor(spr_cursor);
    }
};

/// A thumb stick. Its position is in GUI pixels.
class AnalogueStick final : public Actor {
public:
    void on_update() override {
        if (!touchid) look_for_thumb();
        if (touchid && !input().touch(*touchid).down) touchid.reset();

        if (touchid) {
            // Covers 40% of the remaining gap in each update: for a thumb held at 50, the knob
            // goes 0, 20, 32, 39.2.
            knob_ += (deflection(input().touch(*touchid).position) - knob_) * 0.4;
        } else {
            knob_ = knob_ * 0.5;
        }
    }

    void on_draw_gui(Canvas& canvas) const override {
        canvas.sprite(look, position());
        canvas.sprite(look, position() + knob_, {.frame = 1});
    }

private:
    static constexpr Sheet<2> look = spr_Analogue_Stick;
    static constexpr double radius = spr_Analogue_Stick.size.x / 2;

    void look_for_thumb() {
        for (int slot = 0; slot < Input::touch_slots; ++slot) {
            const Input::Touch touch = input().touch(slot);
            if (!touch.down || distance(touch.position, position()) > radius) continue;
            touchid = slot;
            // Disarms the spawn code as the stick is taken.
            global().spawn = 0;
        }
    }

    // Keeps the direction but caps the length at the radius: with radius 50, an offset of (60, 80)
    // is 100 long and becomes (30, 40). A zero offset never reaches the division.
    Vec2 deflection(Vec2 thumb) const {
        const Vec2 offset = thumb - position();
        return length(offset) > radius ? offset * (radius / length(offset)) : offset;
    }

    std::optional<int> touchid;  ///< the touch slot that holds it
    Vec2 knob_;
};

}  // namespace

void add_pointers(Catalog& catalog) {
    catalog.add<Cursor>(kind::mouse);
    catalog.add<AnalogueStick>(kind::Analogue_Stick);
}

}  // namespace qx
