#pragma once

#include <cstdint>
#include <span>

#include "model/zombie_record.h"

namespace qx {

class Contacts;

/// What becomes of a shot that strikes.
enum class ShotFate : std::uint8_t { spent, passes, spent_unless_penetrating };

/// One row of a hit table. A shot that passes strikes again in every frame of overlap.
struct Hit {
    Kind kind;
    Range loss;
    ShotFate shot = ShotFate::spent;
};

/// Whatever is shot at as a zombie, walking or not. Shots are passive: it is the target that takes the damage.
class Undead : public ZombieRecord {
public:
    static void contacts(Contacts& on);

    void on_pointer_enter() override;
    void on_outside_room() override { destroy(); }

    bool onfire = false;

protected:
    /// Puts these rows in place of those for the same shots.
    static void take_hits(Contacts& on, std::span<const Hit> hits);

    void take(Instance& shot, const Hit& hit);
    void catch_fire(Instance& flame, double loss);
    virtual void bleed();

    /// An SMG round makes it reel, and draws blood at every tenth hit only.
    void take_burst(Instance& shot, Range loss);
    virtual void reel() {}
    virtual bool head_shot();

    int createblood = 0;  ///< spaces out the blood of SMG bursts and the blows of vehicles

private:
    void take_smg_round(Instance& shot);
    void take_blast();
    void set_off(Instance& shell, Kind blast);
    void stop_grenade(Instance& grenade);
    void drain(Instance& generator);
    void trample(Instance& wire);
};

}  // namespace qx
