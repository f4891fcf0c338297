#include <algorithm>
#include <array>

#include "model/shadow.h"
#include "runtime/world/catalog.h"
#include "zombies/topics.h"
#include "zombies/zombie.h"

namespace qx {
namespace {

constexpr int crouch_frames = 180;
constexpr int leap_frames = 120;
constexpr Pace leap_pace = above_setting(2);

/// Its scale at each height of a leap, from the ground up.
constexpr std::array leap_scales{0.35, 0.38, 0.42, 0.45, 0.48, 0.51};

/// It crouches while its prey is far off, and then leaps.
class NightFeeder : public Zombie {
public:
    using Zombie::Zombie;

    static void contacts(Contacts& on) {
        Zombie::contacts(on);
        on(kind::humanPC, &NightFeeder::land_on_prey);
        on(kind::flame, &NightFeeder::singe);
    }

    void on_create() override {
        Zombie::on_create();
        if (global().dragging == 0 && audible()) audio().play(sd_nightfeeder);
    }

    void on_update() override {
        keep_to_path();
        if (host().app_paused()) return set_speed(0);
        stalk();
    }

    void on_draw(Canvas& canvas) const override {
        if (!global().performanceboost) draw_shadow(canvas, *this, shadowdistance);
        draw_self(canvas);
    }

protected:
    virtual void stalk() {
        if (prowling()) set_speed(traits_.gait.walk.under(global()));
        if (waittojump > 0 && prey_is_a_leap_away()) crouch();
        if (on_path()) {
            animate(1);
        } else {
            leap();
        }
        if (global().zoomed_out()) show_as_block();
    }

    bool prowling() const { return walks_freely() && !lunge; }

private:
    // It judges in every frame whether its prey is a leap away, which takes the line of sight, so it looks at every
    // tick, ready or not.
    void watch_for_markers() override { pursue_marker(look_for(kind::attackhumansshadow)); }

    void wander_tick() override {
        if (waittojump > 0) stroll_if_ready();
    }

    bool prey_is_a_leap_away() const {
        return lineofsight && farther_than(kind::humanPC, 150) && nearer_than(kind::humanPC, global().aggrorange);
    }

    void crouch() {
        animate(0);
        set_image_index(0);
        set_speed(0);
        --waittojump;
    }

    void leap() {
        if (waittojump <= 0) {
            if (!global().pause) {
                set_speed(leap_pace.under(global()));
                animate(0);
            }
            --reducespeedtimer;
        }
        if (reducespeedtimer <= 0) land();
        show_height();
    }

    void land() {
        animate(1);
        waittojump = crouch_frames;
        reducespeedtimer = leap_frames;
        if (!zombiestopmoving) set_speed(traits_.gait.walk.under(global()));
    }

    /// It rises a step every ten frames to the middle of the leap, and sinks the same way.
    void show_height() {
        const int height = std::min(reducespeedtimer - 1, leap_frames - reducespeedtimer) / 10;
        shadowdistance = height + 1;
        set_scale(leap_scales[height]);
        set_sprite(height > 0 ? spr_nightfeederfly : spr_nightfeeder);
    }

    void land_on_prey() {
        stop_to_bite();
        reducespeedtimer = 0;
    }

    void singe() { zombie_health -= 0.05; }

    int waittojump = crouch_frames;  ///< frames of crouching left
    int reducespeedtimer = 0;        ///< frames of the leap left
    int shadowdistance = 1;
};

/// Roduza's feeder belongs to the night: it rises only far from people, shuns campfires and burrows by day.
class RoduzaFeeder : public NightFeeder {
public:
    using NightFeeder::NightFeeder;

    void on_create() override {
        set_scale(traits_.scale);
        if (within(kind::humanPC, 400.0 / global().dayscount)) return destroy();
        NightFeeder::on_create();
    }

private:
    void chase_tick() override {
        if (!global().night) {
            destroy();
            create_here(kind::deadburrow);
            return;
        }
        arm(chase, halved_when_slow(30));
        absorb_medic_aura();
        const Instance* marker = look_for(kind::attackhumansshadow);
        if (dazzled()) {
            set_direction(random().angle());
            set_speed(-0.03);
        } else {
            pursue_marker(marker);
        }
        finish_chase();
    }

    void stalk() override {
        const bool blinded = dazzled();
        if (blinded) end_path();
        if (blinded || prowling()) animate(1);
        NightFeeder::stalk();
        if (blinded) set_sprite(spr_nightfeederblinded);
    }

    void show_close_up() override { set_sprite(traits_.look, 0); }
    bool dazzled() const { return within(kind::campfirerotate, 100); }
};

constexpr ZombieTraits feeder(Kind kind) {
    return {.kind = kind,
            .health = times_setting(150),
            .look = spr_nightfeeder,
            .body = kind::zombiedeadnightfeeder,
            .gait = {.walk = above_setting(0.1)},
            .detail_period = by_zoom_less_frame,
            .cries_at_birth = false};
}

}  // namespace

void add_night_feeders(Catalog& catalog) {
    catalog.add<NightFeeder>(feeder(kind::zombienightfeeder));
    catalog.add<RoduzaFeeder>(feeder(kind::zombienightfeederthrive));
}

}  // namespace qx
