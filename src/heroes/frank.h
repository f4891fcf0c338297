#pragma once

#include "units/common/unit.h"

namespace qx::units {

/// The shotgun hero, and in Roduza the player: there the camera follows him, and his end is the end of the run.
class Frank : public Unit {
public:
    using Unit::Unit;

    void on_create() override;
    void on_update() override;
    void on_draw_gui(Canvas& canvas) const override;

    /// At full health it does nothing, and so does not cure him either.
    void take_medkit();

    bool franksprint = false;

protected:
    void zombie_fire_tick() override;
    void human_fire_tick() override;

    const Weapon& weapon() const override;
    bool infected_by_bites() const override { return !global().thrive; }
    bool removable() const override { return !global().thrive; }
    void perish() override;
    double order_pace() const override;
    SpriteId body_sprite() const override;
    void draw_reload_bar(Canvas& canvas) const override;

private:
    void loose_bulletstorm();
    /// True if it fired.
    bool work_second_shotgun(Side side, const Shot& shot);
    void lead_camera() const;

    double shotguncooldown1_ = 0;  ///< of the second shotgun
};

}  // namespace qx::units
