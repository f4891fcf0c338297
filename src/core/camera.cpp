#include <algorithm>
#include <cmath>

#include "core/topics.h"
#include "model/human_record.h"
#include "model/spawn_codes.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

/// Eases the view towards the size that `global.zoom_level` asks for.
class Zoom final : public Actor {
public:
    void on_create() override {
        maxview = global().thrive ? 1 : 1.3;
        reference_size_ = camera().size;
        arm(update_build_offset, 120);
    }

    /// The offset grows by 10 for each tenth of zoom, so that a dragged piece stays clear of the finger.
    void on_timer(int /*slot*/) override {
        arm(update_build_offset, 60);
        const double tenths = std::ceil(snapped(global().zoom_level * 10));
        global().zoombuild = -10 * std::clamp(tenths - 1, 1.0, 10.0);
    }

    void on_gesture(Gesture gesture) override {
        if (on_desktop()) return;
        double& zoom = global().zoom_level;
        const double step = (at_least(zoom, global().zoomlevel) ? coarse_step : fine_step) * global().delta_factor;
        if (gesture == Gesture::pinch_in) zoom += step;
        if (gesture == Gesture::pinch_out) zoom -= step;
    }

    void on_update() override {
        double& zoom = global().zoom_level;
        const Input::Wheel wheel = input().wheel();
        zoom = std::clamp(snapped(zoom + coarse_step * (wheel.down - wheel.up)), closest, maxview);

        const Vec2 growth = (reference_size_ * zoom - camera().size) * easing;
        camera().size += growth;
        camera().position -= growth / 2;
    }

private:
    enum Timer { update_build_offset = 1 };

    static constexpr double closest = 0.05;
    static constexpr double coarse_step = 0.05;
    static constexpr double fine_step = 0.01;
    static constexpr double easing = 0.2;

    double maxview = 1;
    Vec2 reference_size_;  ///< of the view at zoom 1
};

/// Moves the camera by the keys and by dragging the map.
class Pan final : public Actor {
public:
    void on_gesture(Gesture gesture) override {
        if (gesture == Gesture::drag_start) grab();
        if (gesture == Gesture::dragging) pull();
    }

    void on_update() override {
        if (global().keyboard || !camera_is_free()) return;
        const auto axis = [this](Key less, Key more) { return input().key_held(more) - input().key_held(less); };
        camera().position += {key_step * axis(Key::a, Key::d), key_step * axis(Key::w, Key::s)};
    }

private:
    static constexpr double key_step = 10;
    static constexpr double lost_margin = 400;

    bool camera_is_free() const {
        if (!global().thrive) return true;
        const auto* frank = world().first<HumanRecord>(kind::frank);
        return frank != nullptr && frank->stopfollowingcamera;
    }

    bool drag_has_other_use() const {
        const Globals& state = global();
        return state.horde || state.spawn >= first_wall_code || state.barricadeselected || state.remove ||
               state.select_units;
    }

    void grab() {
        // Nothing confines the camera, so this is the way back for one that has lost the map.
        const double x = pointer().x;
        if (x < -lost_margin || x > world().area().right + lost_margin) camera().position = {};
        if (!drag_has_other_use()) grabbed_ = pointer();
    }

    void pull() const {
        if (drag_has_other_use() || global().dragging != 0 || !camera_is_free()) return;
        const double share = global().thrive && fps() <= 45 ? 0.5 : 0.2;
        // More than the whole gap would overshoot, and farther with every frame.
        camera().position -= (pointer() - grabbed_) * std::min(share * global().delta_factor, 1.0);
    }

    Vec2 grabbed_;  ///< the point of the room that is to stay under the finger
};

/// Holds a Roduza map's camera on itself while the view eases in.
class OpeningFocus final : public Actor {
public:
    void on_create() override { arm(expire, 30); }
    void on_timer(int /*slot*/) override { destroy(); }

    void on_update() override {
        if (global().thrive) camera().centre_on(position());
    }

private:
    enum Timer { expire };
};

}  // namespace

void add_camera(Catalog& catalog) {
    catalog.add<Zoom>(kind::pinch);
    // The night always covers the whole view, so the spare has nothing of its own to resize.
    catalog.add<Zoom>(kind::pinchbackup);
    catalog.add<Pan>(kind::pan);
    catalog.add<OpeningFocus>(kind::thrivecameraadjustnew);
}

}  // namespace qx
