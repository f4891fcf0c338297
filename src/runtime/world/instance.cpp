/*
 * Lets a single instance change its fields, arm timers, move, follow a path, animate, draw itself
 * and ask about its neighbours. The state lives in the instance, while the world's timer wheel,
 * motion list and census are told of the changes that concern them. The picture's frame is worked
 * out on request from the frame number it was set in, so animation costs nothing per frame. Most
 * calls need an instance that the world has already placed; now and reshape allow for a missing
 * world, which lets a constructor set a look.
 */
#include "runtime/instance/instance.h"

#include <utility>

#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"
#include "runtime/paths/path_grid.h"
#include "runtime/world/world.h"

namespace qx {
namespace {

/// Rounded to the nearest frame, halves up, and at least 1, and not so long that the due frame could overflow. In this
/// range a half is added exactly, or carries the delay past a power of two that is its rounding anyway, so the cut
/// rounds as the library does.
Frame whole_frames(double delay) {
    constexpr double longest = 1e8;
    return delay >= 1 ? static_cast<Frame>(std::min(delay, longest) + 0.5) : 1;
}

}  // namespace

Instance::Instance() {
    // The timer wheel takes the smallest entry to find the next timer, so the mark for an unarmed
    // slot has to compare above real frames.
    due_.fill(never);
}

Instance::~Instance() = default;

bool Instance::set_field(std::string_view name, double value) {
    if (name == "direction") {
        set_direction(value);
    } else if (name == "speed") {
        set_speed(value);
    } else if (name == "image_angle") {
        set_image_angle(value);
    } else if (name == "image_xscale") {
        set_scale({value, scale_.y});
    } else if (name == "image_yscale") {
        set_scale({scale_.x, value});
    } else if (name == "image_index") {
        set_image_index(value);
    } else {
        return false;
    }
    return true;
}

bool Instance::is(Kind group) const {
    return world_->kinds().counts_as(kind_, group);
}

void Instance::set_layer(Layer layer) {
    world_->change_layer(*this, layer);
}

void Instance::destroy() {
    world_->remove(*this);
}

Frame Instance::now() const {
    return world_ != nullptr ? world_->frame() : 0;
}

// At frame 100 a delay of 2.5 falls due at 103 and one of 0.2 at 101. While the instance is being
// woken, wake_ still equals the current frame, so nothing is entered here; the wheel looks for the
// next due frame once the handlers are done.
void Instance::arm(int slot, double delay) {
    due_[slot] = now() + whole_frames(delay);
    if (due_[slot] < wake_) world_->timers_.schedule(*this, due_[slot], now());
}

int Instance::frames_left(int slot) const {
    return armed(slot) ? due_[slot] - now() : -1;
}

Vec2 Instance::previous_position() const {
    return moved_at_ == now() ? previous_ : position_;
}

void Instance::move_to(Vec2 position) {
    // Only the first move in a frame records the old position, so after several moves
    // previous_position still tells where the frame began.
    if (moved_at_ != now()) {
        moved_at_ = now();
        previous_ = position_;
    }
    position_ = position;
    world_->note_moved(*this);
}

void Instance::set_image_angle(double degrees) {
    if (degrees == image_angle_) return;
    image_angle_ = degrees;
    // Other forms keep their box when the picture turns, so they skip the new bounds and the note
    // to the world.
    if (shape_.form == Shape::Form::turning) reshape();
}

void Instance::set_scale(Vec2 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    reshape();
}

void Instance::set_shape(const Shape& shape) {
    shape_ = shape;
    reshape();
}

void Instance::reshape() {
    // The outline is taken at the zero point, which makes the extent relative to the position and
    // leaves it valid when the instance moves.
    extent_ = Outline(shape_, {}, scale_, image_angle_).bounds();
    if (world_ != nullptr) world_->note_reshaped(*this);
}

void Instance::set_speed(double speed) {
    speed_ = speed;
    // A second entry would move the instance twice a frame. Speed 0 is not handled here:
    // Motion::step drops an instance it finds with neither speed nor path.
    if (speed != 0 && mover_slot_ == at_rest) world_->motion_.add(*this);
}

void Instance::set_direction(double degrees) {
    direction_ = wrap_degrees(degrees);
    heading_ = heading(direction_);
}

void Instance::face(double degrees) {
    set_direction(degrees);
    set_image_angle(direction_);
}

bool Instance::walk_to(PathGrid& grid, Vec2 goal, double pace, PathEnd end) {
    std::optional<Path> path = grid.plan(position_, goal);
    // If no path is found, the instance keeps whatever route and pace it had.
    if (path) follow(std::move(*path), pace, end);
    return path.has_value();
}

void Instance::follow(Path path, double pace, PathEnd end) {
    route_ = std::make_unique<Route>(std::move(path), end);
    path_speed = pace;
    if (mover_slot_ == at_rest) world_->motion_.add(*this);
}

void Instance::set_look(SpriteId sprite) {
    set_sprite(sprite);
    set_shape(sprite->shape);
}

void Instance::set_sprite(SpriteId sprite) {
    // The same sprite plays on undisturbed. A new one takes over at the current frame, which is
    // worked out under the old sprite before the change.
    if (sprite != sprite_) set_sprite(sprite, image_index());
}

void Instance::set_sprite(SpriteId sprite, double frame) {
    sprite_ = sprite;
    set_image_index(frame);
}

double Instance::frames_per_step() const {
    return own_image_speed_ || !sprite_ ? image_speed_ : sprite_->speed;
}

double Instance::image_index() const {
    const double played = image_index_ + frames_per_step() * (now() - image_set_at_);
    if (!sprite_ || (played >= 0 && played < sprite_->frames)) return played;
    // With 4 frames at speed 0.5, index 3 set at frame 100 has played to 6 by frame 106, and 6 - 4
    // * 1 gives 2. Rounding down also brings negative values into range: -1 becomes 3.
    return played - sprite_->frames * std::floor(played / sprite_->frames);
}

void Instance::set_image_index(double frame) {
    image_index_ = frame;
    image_set_at_ = now();
}

void Instance::set_image_speed(double frames) {
    // The frame reached so far is fixed at the old speed first; otherwise the time already played
    // would be counted again at the new one.
    set_image_index(image_index());
    image_speed_ = frames;
    own_image_speed_ = true;
}

void Instance::draw_self(Canvas& canvas) const {
    if (!canvas.shows(sprite_, position_, scale_)) return;
    canvas.sprite(sprite_, position_,
                  {.frame = image_index(), .scale = scale_, .angle = image_angle_, .alpha = image_alpha});
}

bool Instance::touches(const Instance& other) const {
    return has_shape() && other.has_shape() && outline().touches(other.outline());
}

double Instance::distance_to(Kind group) const {
    return world_->census().gap_to(group, bounds(), this);
}

bool Instance::within(Kind group, double range) const {
    // The census compares squares, and squaring loses the sign: without the check a range of -5
    // would act as 5.
    return range >= 0 && world_->census().any_within(group, bounds(), range * range, this);
}

bool Instance::nearer_than(Kind group, double range) const {
    // The limit lies just under the square, so a gap of exactly the range counts for within but
    // not here.
    return range > 0 && world_->census().any_within(group, bounds(), just_below(range * range), this);
}

Instance* Instance::nearest(Kind group) const {
    return world_->census().nearest(group, position_, this);
}

Instance* Instance::touching(Kind group) const {
    // The boxes only pick candidates and the outlines decide. The first match is returned, which
    // need not be the nearest.
    for (Instance* other : world_->census().in_box(group, bounds())) {
        if (other != this && touches(*other)) return other;
    }
    return nullptr;
}

bool Instance::line_is_clear(Vec2 to, Kind obstacles) const {
    return !world_->census().on_line(obstacles, position_, to, this);
}

}  // namespace qx
