#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <string_view>

#include "runtime/assets.h"
#include "runtime/geometry.h"
#include "runtime/input/keys.h"
#include "runtime/instance/quadrant.h"
#include "runtime/kinds.h"
#include "runtime/paths/route.h"
#include "runtime/shape.h"

namespace qx {

class Canvas;
class PathGrid;
class World;

/// The number of a frame, counted from the start of the game.
using Frame = std::int32_t;

/// The way to keep hold of an instance beyond the current frame: `World::find` tells whether it still exists.
struct Ref {
    std::uint32_t id = 0;
    std::uint32_t slot = 0;

    constexpr auto operator<=>(const Ref&) const = default;
};

/// How an instance came into the world: made during play, placed by its room, or read from a save. Some kinds take up
/// their work differently when they are loaded.
enum class Origin : std::uint8_t { play, room, load };

/// A thing in a room. A kind's behaviour is a subclass that overrides the handlers it needs.
///
/// A constructor only takes its traits and calls `set_look`, as the instance has neither kind nor world yet; all else
/// belongs in `on_create`. Handlers must be public: the catalogue sees which ones a class overrides, and the others
/// cost it nothing.
///
/// Its members are defined in `runtime/world/instance.cpp`, beside the world that they go through.
class Instance {
public:
    static constexpr int timer_slots = 12;

    Instance();
    virtual ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // Handlers, in the order of a frame. Contacts come after the update and motion, and are declared in `Contacts`.
    virtual void on_create() {}
    virtual void on_begin_update() {}
    virtual void on_timer(int /*slot*/) {}
    virtual void on_key(Key /*pressed*/) {}
    virtual void on_pointer_enter() {}
    virtual void on_press() {}
    virtual void on_right_press() {}
    virtual void on_hold() {}  ///< every frame that the pointer is down on it
    virtual void on_release() {}
    virtual void on_press_anywhere(MouseButton /*button*/) {}
    virtual void on_gesture(Gesture /*gesture*/) {}  ///< anywhere on the screen; taps go to `on_tap`
    virtual void on_tap() {}                         ///< anywhere on the screen
    virtual void on_release_anywhere(MouseButton /*button*/) {}
    virtual void on_update() {}
    virtual void on_outside_room() {}
    virtual void on_end_update() {}
    virtual void on_draw(Canvas& canvas) const { draw_self(canvas); }
    virtual void on_draw_gui(Canvas& /*canvas*/) const {}

    /// Applies one of a room's overrides. False if the instance has no such field.
    virtual bool set_field(std::string_view name, double value);

    // Identity
    Kind kind() const { return kind_; }
    bool is(Kind group) const;
    std::uint32_t id() const { return ref_.id; }  ///< rises in creation order
    Ref ref() const { return ref_; }
    Origin origin() const { return origin_; }
    World& world() const { return *world_; }
    Layer layer() const { return layer_; }
    void set_layer(Layer layer);

    template <class T>
    T& as() {
        assert(dynamic_cast<T*>(this) != nullptr);
        return static_cast<T&>(*this);
    }

    /// Takes it out of the world at once. Its fields stay readable to the end of the frame.
    void destroy();
    bool removed() const { return removed_; }

    // Timers
    /// Fires `slot` in `delay` frames, rounded and at least 1, in place of whatever it was armed with.
    void arm(int slot, double delay);
    void stop(int slot) { due_[slot] = never; }
    bool armed(int slot) const { return due_[slot] != never; }
    int frames_left(int slot) const;  ///< -1 for a timer that is not armed

    // Place
    Vec2 position() const { return position_; }
    Vec2 previous_position() const;  ///< where it stood when the frame began
    void move_to(Vec2 position);
    void move_by(Vec2 step) { move_to(position_ + step); }
    double image_angle() const { return image_angle_; }
    void set_image_angle(double degrees);
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 scale);
    void set_scale(double both) { set_scale({both, both}); }

    // Motion
    double speed() const { return speed_; }
    void set_speed(double speed);
    double direction() const { return direction_; }
    void set_direction(double degrees);
    void head_for(Vec2 point) { set_direction(direction_between(position_, point)); }

    /// Turns the heading and the picture together.
    void face(double degrees);
    void face(Vec2 point) { face(direction_between(position_, point)); }

    /// Plans a way to `goal` and follows it. A failed plan changes nothing.
    bool walk_to(PathGrid& grid, Vec2 goal, double pace, PathEnd end = PathEnd::stop);
    void follow(Path path, double pace, PathEnd end = PathEnd::stop);
    void end_path() { route_.reset(); }
    bool on_path() const { return route_ != nullptr; }

    // Look
    /// Takes the sprite's picture and its shape.
    void set_look(SpriteId sprite);
    /// Swaps the picture only.
    void set_sprite(SpriteId sprite);
    void set_sprite(SpriteId sprite, double frame);
    SpriteId sprite() const { return sprite_; }
    double image_index() const;  ///< wrapped to the sprite's frames
    void set_image_index(double frame);
    /// Sprite frames per game frame, in place of each sprite's own speed.
    void set_image_speed(double frames);
    void draw_self(Canvas& canvas) const;

    // Shape
    void set_shape(const Shape& shape);
    bool has_shape() const { return shape_.form != Shape::Form::none; }
    Outline outline() const { return {shape_, position_, scale_, image_angle_}; }
    Box bounds() const {
        return {position_.x + extent_.left, position_.y + extent_.top, position_.x + extent_.right,
                position_.y + extent_.bottom};
    }
    bool touches(const Instance& other) const;

    // Queries. All skip the asker. Distances are gaps between bounding boxes, infinite to a kind with no instance;
    // `within` and `nearer_than` stop at the first find, so prefer them to `distance_to`.
    double distance_to(Kind group) const;
    double distance_to(const Instance& other) const { return gap(bounds(), other.bounds()); }
    double distance_to(Vec2 point) const { return gap(bounds(), Box::around(point, {})); }
    bool within(Kind group, double range) const;
    bool nearer_than(Kind group, double range) const;
    bool farther_than(Kind group, double range) const { return !within(group, range); }
    Instance* nearest(Kind group) const;  ///< by position
    Instance* touching(Kind group) const;
    bool line_is_clear(Vec2 to, Kind obstacles) const;

    int selected = 0;
    double path_speed = 0;
    double image_alpha = 1;
    bool visible = true;  ///< in the world pass

private:
    friend class Census;
    friend class Motion;
    friend class TimerWheel;
    friend class World;

    static constexpr Frame never = INT32_MAX;
    static constexpr std::uint32_t at_rest = UINT32_MAX;

    Frame now() const;
    void reshape();
    double frames_per_step() const;

    // What searches read stands together, to share a cache line.
    Kind kind_ = no_kind;
    Layer layer_{};
    bool removed_ = false;
    Ref ref_;
    Vec2 position_;
    Box extent_;  ///< the bounding box, measured from the position
    Shape shape_;
    Quadrant quadrant_;

    World* world_ = nullptr;
    Origin origin_ = Origin::play;
    bool watches_room_edge_ = false;
    bool listed_outside_ = false;
    bool own_image_speed_ = false;

    Vec2 previous_;
    Frame moved_at_ = -1;
    std::uint32_t mover_slot_ = at_rest;
    double speed_ = 0;
    double direction_ = 0;
    Vec2 heading_{1, 0};
    std::unique_ptr<Route> route_;

    SpriteId sprite_;
    Vec2 scale_{1, 1};
    double image_angle_ = 0;
    // The animation is worked out when it is asked for, so that it costs nothing per frame.
    double image_index_ = 0;
    double image_speed_ = 0;
    Frame image_set_at_ = 0;

    Frame wake_ = never;  ///< when the timer wheel next looks at it
    std::array<Frame, timer_slots> due_;
};

}  // namespace qx
