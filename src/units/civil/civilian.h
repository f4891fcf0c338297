#pragma once

#include <array>

#include "units/common/human.h"
#include "units/common/period.h"

namespace qx::units {

struct Townsfolk;

struct CivilianTraits {
    Kind kind = no_kind;
    std::array<double, 4> speeds{};  ///< by pace
    Period upkeep{};
    Period wander{};
    Period pace{};
    Period repopulation{};
};

/// The unarmed bystander. He takes no orders, flees what frightens him, and is where most zombies come from.
class Civilian : public Human {
public:
    explicit Civilian(const CivilianTraits& traits);

    static void contacts(Contacts& on);

    void on_create() override;
    void on_timer(int slot) override;
    void on_update() override;
    void on_pointer_enter() override;

protected:
    virtual void general_tick();
    virtual void upkeep_tick();
    virtual void meet_block(Instance& block);
    /// Calls the hazmats' fire onto him: on the infected only under screening, on anyone under eradicate.
    virtual void mark_for_hazmat() const;
    void mark_for_screening() const;

    void take_infect_tool();
    void settle();
    /// True if he has caught the infection from it.
    bool breathe_air();
    void go_to_helicopter();
    void go_to_chinook();
    void answer_jack();

    /// True if a medic has cured him.
    bool take_treatment();
    void fall_if_spent();
    void flee_zombies();
    void keep_pace();

    bool activatealarm = false;   ///< the air or the infect tool has infected him, and will not again
    bool ivebeenstopped = false;  ///< he freezes at a zombie's touch

private:
    enum Timer {
        general_timer = 0,
        upkeep_timer = 1,
        wander_timer = 2,
        pace_timer = 4,
        repopulation_timer = 7,
        turn_timer = 8,
        raider_flight_timer = 9,
        marks_timer = 10,
        look_timer = 11,
    };

    Period period_of(int slot) const;
    void wander();
    void repopulate() const;
    void flee_raiders();
    void run_from_nearest(Kind foes);
    void refresh_look();

    void sicken(double frames);
    void meet_zombie();
    void meet_water() { human_hp -= 0.1; }

    const CivilianTraits& traits_;
    const Townsfolk* face_ = nullptr;
    int civilianmovespeed_ = 0;   ///< his pace, from 0 to 3
    bool civilianpatrol_ = true;  ///< he wanders, until he has first fled a zombie
    bool chancetorun_ = true;     ///< his first bite ends his walk
    bool icanbeinfected_ = true;
    bool Airbornvirus_ = false;
    bool iaminfected_ = false;  ///< the countdown runs, and it shows
};

}  // namespace qx::units
