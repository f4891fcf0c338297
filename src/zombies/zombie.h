#pragma once

#include "zombies/shambler.h"
#include "zombies/zombie_traits.h"

namespace qx {

/// A zombie that hunts. It wanders until an aggro marker or a hidden human draws it, and thinks only on timers.
/// The bite is the human's business. Special kinds override the ticks and recombine their steps.
class Zombie : public Shambler {
public:
    explicit Zombie(const ZombieTraits& traits) : traits_(traits) { set_look(traits.look); }

    void on_create() override;
    void on_timer(int slot) override;
    void on_update() override;

protected:
    enum Timer { chase, wander, ready, plan, death_check, horde = 6, burn, rally, lunge_end, detail = 11 };

    // The ticks
    virtual void chase_tick();
    virtual void wander_tick();
    virtual void plan_tick();
    virtual void detail_tick();
    virtual void die();

    // Steps of the chase
    void absorb_medic_aura();
    /// Turns towards the nearest marker if it is ready to and no wall hides that. It looks only when ready, as a plain
    /// zombie has no other use for what it sees.
    virtual void watch_for_markers();
    /// Notes whether a wall hides the nearest of `group`, and gives that one.
    const Instance* look_for(Kind group);
    void pursue_marker(const Instance* nearest_marker);
    /// Stands still in a pause, pays for leaning on a shield, and turns the picture to the heading.
    void finish_chase();
    void wear_against_shield();

    // Other steps
    /// Ready for a new heading, and free to take it.
    bool eager() const { return attackhumans && !global().pause; }
    /// Whether it took a new heading.
    bool stroll_if_ready();
    void stroll();
    void swap_for_twin();
    bool walks_freely() const { return !outside && !global().pause && !zombiestopmoving; }
    void keep_walking();
    void keep_to_path();
    /// On screen and clear of the spawners, which would drown out all else.
    bool audible() const { return !outside && farther_than(kind::spawnerzombie, 5); }

    // Look
    virtual void show_close_up();
    void show_as_block() { set_sprite(spr_redblock, 0); }
    /// 1 is the natural pace of its walk.
    void animate(double pace) { set_image_speed(pace * traits_.look->speed); }

    const ZombieTraits& traits_;
    bool outside = false;       ///< of the view, when it last looked
    bool attackhumans = false;  ///< it is ready for a new heading
    /// As of its last look for a marker. A plain zombie looks only when it is ready for a new heading.
    bool lineofsight = false;
    bool engage = false;  ///< a wall hides its prey; neither flag is set until it has had one
    bool lunge = false;
    bool createnoise = true;

private:
    void announce_once();
    void ready_tick();
    bool prey_is_hidden() const;
    void death_tick();
    void horde_tick();
    void burn_tick();
    void rally_tick();
};

}  // namespace qx
