#include "core/topics.h"
#include "model/actor.h"
#include "model/operations.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

/// The rubber band of the Select button. One press buys one box.
class SelectionBox final : public Actor {
public:
    /// A quick pointer is already well on its way by the time that it counts as dragging.
    void on_press_anywhere(MouseButton button) override {
        if (button == MouseButton::left) start_ = end_ = pointer();
    }

    void on_gesture(Gesture gesture) override {
        if (gesture == Gesture::drag_start) {
            show_square = true;
        } else if (gesture == Gesture::drag_end) {
            show_square = false;
            global().select_units = false;
        }
    }

    void on_update() override {
        if (!selecting()) return;
        end_ = pointer();
        boxselect();
    }

    void on_draw(Canvas& canvas) const override {
        constexpr Colour green = Colour::rgb(63, 255, 0);
        if (selecting()) canvas.rectangle(Box::between(start_, end_), {.colour = green, .outline = true});
    }

private:
    bool selecting() const { return show_square && global().select_units; }

    void boxselect() const {
        const Box box = Box::between(start_, end_);
        for (Instance& human : world().all(kind::humanPC)) {
            human.selected = human.bounds().touches(box);
            if (!human.selected) global().showcode = false;
        }
        for (Instance& jailer : world().all(kind::jailer)) jailer.selected = jailer.bounds().touches(box);
        deselect(game(), kind::humanPCRaider);
    }

    bool show_square = false;
    Vec2 start_;
    Vec2 end_;
};

/// Flashes where a unit has been ordered to go.
class MoveMarker final : public Actor {
public:
    MoveMarker() { set_look(spr_movehere); }

    void on_create() override {
        set_image_speed(1);
        arm(expire, 15 - global().delta_factor);
    }

    void on_timer(int /*slot*/) override { destroy(); }

private:
    enum Timer { expire };
};

}  // namespace

void add_selection(Catalog& catalog) {
    catalog.add<SelectionBox>(kind::draw_select_square);
    catalog.add<MoveMarker>(kind::movehere);
}

}  // namespace qx
