#pragma once

#include "model/actor.h"

namespace qx {

/// What others read and write of anything that counts as `humanPC` or `humanPCRaider`, markers included.
class HumanRecord : public Actor {
public:
    bool set_field(std::string_view name, double value) override;

    double human_hp = 100;
    bool infected = false;
    bool turnintozombie = true;  ///< its fall leaves a zombie; being shot clears it

    bool allowmove = true;    ///< it takes orders; a press on the HUD holds it
    bool AIcontrol = false;   ///< the player's wish, which a selected unit copies into `AIactivate`
    bool AIactivate = false;  ///< it acts by itself and takes no orders
    bool patrolling = false;
    bool stophere = false;  ///< it has arrived, and stops those who bump into it
    bool spinonce = true;   ///< it may turn away from a block or from water

    int weaponchoice = 0;
    bool staybyvehicle = false;    ///< it keeps near the kind of vehicle that let it out
    bool returntovehicle = false;  ///< a militia that would board a civil car

    bool healingactivate = false;     ///< a healer who is treating those around him
    bool stopfollowingcamera = true;  ///< Frank, while the camera is free of him
};

}  // namespace qx
