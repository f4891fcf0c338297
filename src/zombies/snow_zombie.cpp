/*
 * Adds a zombie that stands still to throw snowballs, and the ball it throws. The chase tick looks
 * for prey, runs down the cooldown and puts on the throwing pose; the update then waits for the
 * pose to reach its release frame, creates the ball, restarts the cooldown and drops the pose. The
 * sprite itself is the state: throwing() compares it with the pose, so whatever sets the sprite
 * can cut a throw short.
 */
#include "model/shadow.h"
#include "model/snowball_record.h"
#include "runtime/world/catalog.h"
#include "zombies/topics.h"
#include "zombies/zombie.h"

namespace qx {
namespace {

constexpr double throwing_range = 100;
constexpr int release_frame = 12;
constexpr Sheet<release_frame + 1> throwing_pose = spr_snowzombieattack;

class SnowZombie : public Zombie {
public:
    using Zombie::Zombie;

    void on_update() override {
        keep_walking();
        keep_to_path();
        if (snowballcooldown <= 0 && lineofsight && arm_is_back()) throw_snowball();
        // This has to follow keep_walking, which would set the walking speed again. A throw in
        // this same frame has already dropped the pose, so the zombie walks on at once.
        if (throwing()) set_speed(0);
        set_image_speed(global().pause ? 0 : sprite()->speed);
    }

private:
    void chase_tick() override {
        arm(chase, by_zoom_and_rate(*this));
        absorb_medic_aura();
        pursue_marker(look_for(kind::attackhumansshadow));
        finish_chase();
        --snowballcooldown;
        // look_for leaves lineofsight unchanged when it finds no marker, so the presence of a
        // human is tested as well. Losing either one cancels a throw under way.
        if (!lineofsight || !world().exists(kind::humanPC)) {
            set_sprite(traits_.look);
        } else if (snowballcooldown <= 0 && within(kind::humanPC, throwing_range)) {
            set_sprite(throwing_pose);
        }
    }

    void show_close_up() override {
        // Only the far-off block is replaced; setting the look at every detail tick would break
        // off a throw.
        if (sprite() == spr_redblock) set_sprite(traits_.look);
    }

    bool throwing() const { return sprite() == throwing_pose; }

    /// Seen from afar it has no pose to wait for.
    bool arm_is_back() const {
        if (throwing()) return image_index() >= release_frame && world().exists(kind::humanPC);
        // As a block it throws as soon as a human is near enough, with no frame to wait for.
        return sprite() == spr_redblock && nearer_than(kind::humanPC, throwing_range);
    }

    void throw_snowball() {
        face_nearest(kind::humanPC);
        if (Instance* ball = create_here(kind::snowball)) ball->face(direction());
        // Counted from 20, the twentieth chase tick brings it to 0 and allows the next pose. It
        // may run below 0, as it is only tested for being 0 or less.
        snowballcooldown = 20;
        if (throwing()) set_sprite(traits_.look);
    }

    int snowballcooldown = 0;  ///< in chase ticks
};

class Snowball : public SnowballRecord {
public:
    Snowball() { set_look(spr_snowball); }

    static void contacts(Contacts& on) {
        on(kind::wallP, &Snowball::destroy);
        on(kind::furnitureP, &Snowball::destroy);
    }

    void on_create() override {
        set_scale(0.5);
        set_speed(1);
        creates_zombie = random().one_in(3);
    }

    void on_update() override {
        // Set afresh in every update, so that the ball halts in a pause and flies on after it.
        set_speed(global().pause ? 0 : 1);
        // A full turn of the picture takes 36 updates outside a pause.
        if (!global().pause) set_image_angle(image_angle() + 10);
    }

    void on_outside_room() override { destroy(); }

    void on_draw(Canvas& canvas) const override {
        draw_shadow(canvas, *this, 1);
        draw_self(canvas);
    }
};

constexpr ZombieTraits snow_zombie{
    .kind = kind::snowzombie,
    .health = times_setting(300),
    .scale = {0.5, 0.5},
    .look = spr_snowzombie,
    .body = kind::zombiedeadsnow,
    .gait = {.start = {.timed = 0.1}, .walk = above_setting(0.3), .lunge = above_setting(0.5)},
    .detail_period = by_zoom_and_rate};

}  // namespace

void add_snow_zombie(Catalog& catalog) {
    catalog.add<SnowZombie>(snow_zombie);
    catalog.add<Snowball>(kind::snowball);
}

}  // namespace qx
