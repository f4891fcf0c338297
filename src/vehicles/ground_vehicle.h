#pragma once

#include <cstdint>

#include "model/colours.h"
#include "vehicles/crewed_vehicle.h"

namespace qx {

enum class VehicleState : std::uint8_t { closed, lit, open, broken, burning, bare };

/// A picture for each state that the kind can be in.
struct VehicleLooks {
    SpriteId closed{}, lit{}, open{}, broken{}, burning{}, bare{};

    SpriteId of(VehicleState state) const;
};

struct VehicleDoors {
    int open_delay = 30;
    int close_delay = 30;
    bool stop_it = false;  ///< otherwise it drives on and drops its crew along the way
};

struct GroundTraits {
    Kind kind = no_kind;
    Vec2 scale{1, 1};
    double health = 100;
    int capacity = 0;
    std::span<const Seat> seats{};  ///< in the order in which they get out
    VehicleLooks looks{};
    VehicleDoors doors{};
    Kind zombie_marker = kind::attackmeshadow;
    VehicleState marked_while = VehicleState::closed;  ///< in any other state it sheds zombie markers
    int watch_period = 120;
    Colour bar = colour::health_green;
};

/// A vehicle on wheels or tracks: its doors, its crew's coming and going, and its end as a wreck.
class GroundVehicle : public CrewedVehicle {
public:
    enum Timer {
        tick_timer = 0,
        boarding_timer = 1,
        burn_timer = 2,
        burn_out_timer = 4,
        roam_timer = 5,
        door_timer = 6,
        open_timer = 7,
        close_timer = 8,
        watch_timer = 9,
        ready_timer = 10,
        gun_timer = 11,
    };

    explicit GroundVehicle(const GroundTraits& row);
    static void contacts(Contacts& on, const GroundTraits& row);

    void on_create() override;
    void on_timer(int slot) override;
    void on_right_press() override { arm(door_timer, 1); }
    /// A map opens its doors with the field "open".
    bool set_field(std::string_view name, double value) override;

    VehicleState state() const { return state_; }

    bool getoutvehicle = true;  ///< false for a while after anyone got out: its crew are shooed away, not boarded

protected:
    static constexpr int first_tick = 30;
    static constexpr double exit_scatter = 6;

    /// Every five frames.
    virtual void tick() = 0;
    /// Every `watch_period` frames.
    virtual void watch();
    virtual void meet_crew(Instance& unit, const Seat& seat);
    virtual bool admits_crew() const { return shut(); }
    void take_selection() override;

    bool shut() const { return state_ == VehicleState::closed || state_ == VehicleState::lit; }
    bool open() const { return state_ == VehicleState::open; }
    bool has_room() const { return occupied < traits.capacity; }

    /// A wreck never looks whole again.
    void show(VehicleState next);
    /// Makes a wreck of it once its health is gone. True in the tick in which that happens.
    bool break_down_if_spent();
    /// One of each kind leaves a wreck or an open vehicle.
    void unload();
    void bar_boarding();
    /// Gives a new vehicle its health and heading, and starts its tick.
    void roll_out();

    const GroundTraits& traits;

private:
    void work_doors();
    void open_doors();
    void shed_marker(Instance& marker);
    void back_out_of(Instance& obstacle);

    VehicleState state_ = VehicleState::closed;
};

}  // namespace qx
