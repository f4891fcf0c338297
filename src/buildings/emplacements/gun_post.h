#pragma once

#include "model/vehicle_record.h"
#include "vehicles/crew.h"
#include "vehicles/gun.h"

namespace qx {

class Contacts;

struct PostTraits {
    Kind kind = no_kind;
    Sheet<2> look{};  ///< empty and manned
    double scale = 1;
    double health = 0;
    Seat soldiers{};  ///< it is placed full
    Box exit{};       ///< where a soldier who climbs out may stand, from its position
};

/// An emplacement that soldiers man by walking into it. To zombies it is a parked vehicle.
class GunPost : public VehicleRecord {
public:
    explicit GunPost(const PostTraits& traits);
    static void contacts(Contacts& on);

    void on_create() override;
    void on_timer(int slot) override;
    void on_press() override;
    void on_right_press() override;
    void on_update() override;

    int occupy = 0;  ///< soldiers aboard

protected:
    static constexpr int first_tick = 30;

    /// What its guns fire: a fast, slightly scattered round that passes under everyone's feet.
    static constexpr Round round_of(Kind bullet, SoundId sound, std::span<const int> cooldowns) {
        return {.kind = bullet,
                .layer = layer::depth2100,
                .speed = [](const Globals& global) { return global.ARspeed + 4; },
                .spread = 2,
                .cooldowns = cooldowns,
                .report = gunner_report(sound)};
    }

    /// For timers 0 to 10.
    virtual void work(int slot) = 0;

    void attract_raiders() const;
    void shoot(Gun& gun, const Round& round, const Instance& target) { gun.fire(*this, round, target, !outside_); }

private:
    void upkeep();
    void collapse();
    void admit(Instance& soldier);
    void give_way();

    const PostTraits& traits_;
    Crew crew_;
    bool outside_ = true;
};

}  // namespace qx
