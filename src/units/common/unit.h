#pragma once

#include <array>

#include "units/common/unit_traits.h"

namespace qx::units {

/// The two sides that a unit fights. Its human foes are the raiders, or for a raider everybody else.
enum class Side : std::uint8_t { zombies, humans };

/// An armed human. A kind is a row of `UnitTraits`; one whose rules run differently overrides a tick and puts it
/// together anew from the steps below. A tick's timer has been re-armed before the tick runs.
class Unit : public Human {
public:
    enum Timer {
        zombie_fire_timer,
        upkeep_timer,
        wander_timer,
        select_timer,
        ability_timer,
        drip_timer,
        turn_timer,
        human_fire_timer,
        human_ai_timer,
        fire_again_timer,
        target_choice_timer,
        view_timer,
    };

    explicit Unit(const UnitTraits& row);

    static void contacts(Contacts& on, const UnitTraits& row);

    void on_create() override;
    void on_timer(int slot) override;
    void on_update() override;
    void on_press() override;
    void on_hold() override;
    void on_pointer_enter() override;
    void on_tap() override;
    void on_draw(Canvas& canvas) const override;

    /// Ends the infection and its countdown.
    void cure();

protected:
    // Ticks
    virtual void zombie_fire_tick();
    virtual void human_fire_tick();
    virtual void upkeep_tick();
    virtual void human_ai_tick();
    virtual void wander_tick();
    virtual void target_choice_tick();
    virtual void view_tick();
    virtual void ability_tick() {}  ///< for a kind to arm as it likes

    // What a kind may change without writing a tick
    virtual void meet_zombie(Instance& zombie);
    virtual bool infected_by_bites() const { return traits.bite.infects; }
    virtual void infect();
    virtual void fall() { fall_as(traits.zombie); }
    virtual void turn();
    virtual void become_selected() { command.select(); }
    virtual bool removable() const { return true; }  ///< by a press or a drag in remove mode
    virtual double order_pace() const { return path_pace(global()); }
    virtual double& cooldown_against(Side side);
    virtual void follow_up(Side /*side*/) {}  ///< whenever it has engaged a target, with a shot or without
    virtual SpriteId body_sprite() const;
    virtual void draw_selection(Canvas& canvas) const;
    virtual void draw_reload_bar(Canvas& canvas) const;  ///< while it is selected and its magazine is empty

    // Steps of the fire ticks
    void lower_weapon();
    void look_for(Side side);
    void attract_seen_zombies() const;
    void face_seen_zombie(double nearer_than_range);
    void reset_path_speed();
    void face_heading() { set_image_angle(direction()); }
    /// Aims and, if the weapon is ready, fires. True if a target was in reach.
    bool engage(Side side) { return engage(side, shot_at(side), cooldown_against(side)); }
    bool engage(Side side, const Shot& shot, double& cooldown);
    /// Raises the weapon if a target is in reach.
    bool take_aim(Side side, const Shot& shot);
    /// Turns to `target` and fires, whatever the cooldown and the magazine say.
    void shoot(Vec2 target, const Shot& shot);
    void advance_reload(Side side);
    void cool_down(Side side) { cool_down(side, shot_at(side), cooldown_against(side)); }
    void cool_down(Side side, const Shot& shot, double& cooldown) const;

    // Steps of the upkeep and the AI
    void stay_by_vehicle();
    void take_treatment();
    void fall_if_spent();
    /// `keep_distance_from`, if that side is its chosen target.
    void steer_against(Side side);
    void keep_distance_from(Side side);
    /// Stands still without its AI, and while selected takes over the player's wish for it.
    void obey_ai_switch();
    void turn_at_obstacle(Side side);
    /// Takes a random heading if no foe is near. True if it did.
    bool turn_idly();
    void choose_target();
    void take_infect_tool();
    void note_outside() { outside = !in_view(); }

    // Steps of the contacts
    /// Whether a zombie's touch counts in this frame. It may taint the unit even where it does not.
    bool open_to_bite();
    void suffer_bite();
    void take_bite_wound() { human_hp -= global().zoomed_out() ? Bite::damage_when_far : traits.bite.damage; }
    void start_dripping();
    /// For a kind that walls stop even under orders.
    void stop_at_wall(Instance& wall);

    /// `offsets` are measured from its position.
    void draw_reload_gauge(Canvas& canvas, const Box& offsets, double percent) const;

    virtual const Weapon& weapon() const { return carries_other_weapon() ? *traits.other_weapon : traits.weapon; }
    const Shot& shot_at(Side side) const { return side == Side::zombies ? weapon().at_zombies : weapon().at_humans; }
    Kind foes(Side side) const { return side == Side::zombies ? kind::zombie : traits.human_foes; }
    bool hostile(Side side) const { return side == Side::zombies || !global().peacemode; }
    bool sees(Side side) const { return side == Side::zombies ? lineofsight : lineofsighthuman; }

    const UnitTraits& traits;
    Command command;

    Side choosetarget = Side::zombies;
    bool fire = true;  ///< false for the frame of a shot, in which it does not look about
    bool lineofsight = false;
    bool lineofsighthuman = false;
    bool outside = false;  ///< of the view, at its last check; it is then neither drawn nor heard
    int animation = 0;     ///< the frame that the next view check shows
    int bullets = 0;
    double reload = 0;

private:
    bool carries_other_weapon() const { return traits.other_weapon && weaponchoice == 1; }
    bool has(AiFlag flag) const { return flag == AiFlag::AIcontrol ? AIcontrol : AIactivate; }
    const Steering& steering(Side side) const { return side == Side::zombies ? traits.ai.zombies : traits.ai.humans; }
    Period period_of(int slot) const;

    void drip() const;
    void meet_human(HumanRecord& other);
    void meet_block(Instance& block);
    void meet_spawner() { AIactivate = true; }
    void draw_healing_line(Canvas& canvas) const;

    std::array<double, 2> cooldowns_{};  ///< one for each weapon
    double faces_zombies_within_ = 0;    ///< that of its first weapon, even if it is handed the other
    int pushmecountdown_ = 0;
};

}  // namespace qx::units
