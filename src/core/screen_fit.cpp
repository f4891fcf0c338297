#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/topics.h"
#include "model/actor.h"
#include "model/operations.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

/// How long the saved screen mode, and then the window, are given to settle.
constexpr int settling_frames = 30;

/// A display measured against the start-up room.
struct Proportions {
    Vec2 display;
    Vec2 room;

    bool portrait() const { return display.x < display.y; }
    /// The display's long side over its short one.
    double aspect() const { return aspect_of(display); }
    bool longer_than_room() const { return aspect() >= aspect_of(room); }
    /// Whether a view of the display's shape that is as high as the room is also wide enough for it.
    bool wider_than_room() const { return longer_than_room() != portrait(); }

    Vec2 of_width(double width) const { return {width, width * display.y / display.x}; }
    Vec2 of_height(double height) const { return {height * display.x / display.y, height}; }

private:
    double aspect_of(Vec2 size) const { return portrait() ? size.y / size.x : size.x / size.y; }
};

Vec2 rounded(Vec2 v) {
    return {std::round(v.x), std::round(v.y)};
}

/// The smallest view of the display's shape that holds the room.
Vec2 view_around_room(const Proportions& shape) {
    const Vec2 view = shape.wider_than_room() ? shape.of_height(shape.room.y) : shape.of_width(shape.room.x);
    return shape.portrait() ? rounded(view) : view;
}

/// The largest view of the display's shape that fits into both the room and the display.
Vec2 view_within_room(const Proportions& shape) {
    return rounded(shape.wider_than_room() ? shape.of_width(std::min(shape.display.x, shape.room.x))
                                           : shape.of_height(std::min(shape.display.y, shape.room.y)));
}

struct FitTraits {
    Kind kind;
    Vec2 (*view_for)(const Proportions&);
};

/// Sets the screen mode, gives all rooms a camera that suits the display, and goes on to the title.
class ScreenFit final : public Actor {
public:
    explicit ScreenFit(const FitTraits& traits) : traits_(traits) {}

    void on_create() override {
        arm(fit, settling_frames);
        host().set_full_screen(global().screenchange == 0);
    }

    void on_timer(int /*slot*/) override {
        const Vec2 window = host().window_size();
        if (window.x == 0 || window.y == 0) return arm(fit, 5);

        const bool desktop = on_desktop();
        const Proportions shape{desktop ? window : host().display_size(), world().area().size()};
        const Vec2 view = traits_.view_for(shape);
        global().display_w = shape.display.x;
        global().display_h = shape.display.y;
        global().width = view.x;
        global().height = view.y;
        camera() = game().room_camera = {.position = rounded((shape.room - view) / 2), .size = view, .port = view};

        report(desktop, shape);
        game().go_to(rm_title);
    }

private:
    enum Timer { fit };

    void report(bool desktop, const Proportions& shape) const {
        host().log(desktop ? "windows" : "other");
        host().log(shape.portrait() ? "portrait" : "landscape");
        host().log(to_text(shape.aspect()));
        host().log(shape.longer_than_room() ? "aspect1" : "aspect2");
        for (const Vec2 pair :
             {Vec2{global().width, global().height}, camera().position, camera().size, camera().port}) {
            host().log(to_text(pair.x));
            host().log(to_text(pair.y));
        }
    }

    const FitTraits& traits_;
};

/// Has the screen mode read back, and then starts the fit.
class StartUp final : public Actor {
public:
    void on_create() override {
        screenmodeload(game(), 1);
        arm(start_fit, settling_frames);
    }

    /// Both fits run in one frame, and the view of the later one stands.
    void on_timer(int /*slot*/) override {
        world().create(kind::scaledown, {}, layer::Instances);
        world().create(kind::scaleup, {}, layer::Instances);
    }

private:
    enum Timer { start_fit };
};

}  // namespace

void add_screen_fit(Catalog& catalog) {
    catalog.add<StartUp>(kind::scalercreate);
    catalog.add<ScreenFit>(FitTraits{kind::scaledown, view_within_room});
    catalog.add<ScreenFit>(FitTraits{kind::scaleup, view_around_room});
}

}  // namespace qx
