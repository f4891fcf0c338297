#pragma once

#include "units/common/unit.h"

namespace qx::units {

/// Stands down when his wander tick finds no zombie about, and then minds none until a later one does.
class Soldier : public Unit {
public:
    using Unit::Unit;

protected:
    void zombie_fire_tick() override;
    void wander_tick() override;

private:
    bool activatealarmshoot_ = true;
};

/// Under Auto Grenade he also throws grenades, at most one between two wander ticks.
class Rifleman : public Soldier {
public:
    using Soldier::Soldier;

protected:
    void wander_tick() override;
    void follow_up(Side side) override;

private:
    bool throwme_ = false;
};

/// Holds out on a Roduza map until Frank or a collector comes for him.
class StrandedSoldier : public Rifleman {
public:
    using Rifleman::Rifleman;

protected:
    void upkeep_tick() override;
};

/// If Frank or a collector touches `stranded`, a fresh `recruit` takes its place. True if one did.
bool rescue(Actor& stranded, Kind recruit);

}  // namespace qx::units
