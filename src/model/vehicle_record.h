#pragma once

#include "model/actor.h"

namespace qx {

/// What others read and write of anything that counts as `vehicles`, gun seats and Chinooks included.
class VehicleRecord : public Actor {
public:
    bool set_field(std::string_view name, double value) override;

    double VehicleHP = 100;  ///< at 0 it holds back no zombie and shows no headlight
    int occupied = 0;        ///< how many are aboard

    bool allowmove = true;  ///< it takes orders; a press on the HUD holds it
    bool AIcontrol = false;
    bool Driving = false;        ///< under an order, and so running zombies over
    bool Rotateallowed = false;  ///< its body turns with its heading

    bool stoppushing = false;  ///< it is no longer pushed out of what it was placed on
    int destroyme = 0;         ///< counts towards the removal of a badly placed one; 50 exempts it

    bool worn_by_zombies = true;  ///< false for the Chinook: neither it nor a zombie is hurt by their contact
    bool land = true;             ///< a Chinook that is on the ground or coming down
};

}  // namespace qx
