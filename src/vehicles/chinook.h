#pragma once

#include "vehicles/airframe.h"
#include "vehicles/crewed_vehicle.h"
#include "vehicles/door_guns.h"
#include "vehicles/drop_panel.h"

namespace qx {

/// The sandbox's transport helicopter. A tap sends it, a double tap brings it down where it is, and its panel lets
/// the troops out.
class Chinook final : public CrewedVehicle {
public:
    Chinook();
    static void contacts(Contacts& on);

    void on_create() override;
    void on_timer(int slot) override;
    void on_right_press() override;
    void on_update() override;
    void on_draw(Canvas& canvas) const override;
    void on_draw_gui(Canvas& canvas) const override { panel_.draw(canvas, *this); }

    // For the panel
    bool door_open() const { return door_open_; }
    void set_door(bool open);
    void release(Kind unit);
    void drop_all();
    void toggle_air_support();

    bool airsupport = false;  ///< the door guns are manned, and it hovers instead of travelling

private:
    void take_selection() override;
    void take_order(Vec2 point) override;

    bool standing() const { return land && airframe_.on_ground(); }
    void stand_or_hover();
    void come_down();
    void fly();
    void upkeep();
    void lie_wrecked();
    void work_guns(int slot, Kind enemies, bool hostile);
    void sound_rotor();

    void meet_unit(Instance& unit, Kind counted_as);
    void shed_marker(Instance& marker);
    void shove_block(Instance& block);

    Airframe airframe_{*this};
    DoorGuns guns_;
    DropPanel panel_;
    bool door_open_ = false;
    bool dropping_ = false;
};

}  // namespace qx
