#pragma once

#include "model/vehicle_record.h"
#include "vehicles/airframe.h"

namespace qx {

class Contacts;
struct BoardingRow;

/// A Chinook of Roduza. Those who board it leave the world and travel as the counts of `boarding_table`.
/// Nothing hurts it, and the player neither selects nor steers it.
class Transport : public VehicleRecord {
public:
    Transport();

    static void contacts(Contacts& on);

    void on_outside_room() override { destroy(); }
    void on_draw(Canvas& canvas) const override;

protected:
    void push_aside(Instance& piece);
    void sound_take_off();
    /// For the frame in which the room changes. It ends the music and the boarding, since whoever boarded after the
    /// last save would be lost or doubled.
    void end_the_stay();
    /// A line of text that hangs from `rise` above its middle.
    void write(Canvas& canvas, std::string_view text, double rise, double size, Colour tint = colour::white) const;

    Airframe airframe{*this};
    bool takeoff = false;  ///< nobody boards
    bool enable = true;    ///< it waits for Frank

private:
    void board(Instance& unit, const BoardingRow& row);

    bool playonce = true;
};

}  // namespace qx
