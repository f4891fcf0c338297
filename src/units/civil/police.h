/*
 * Holds the traits of the basic officer and the class that runs police units. The constants build
 * on each other, from bullet to shot to officer, and other kinds are varied copies of them. A
 * change here therefore also reaches the militia's pistol and the other police rows, wherever they
 * do not override it.
 */
#pragma once

#include "gui/button.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "units/common/unit.h"

namespace qx::units {

inline constexpr Volley pistol_bullet{
    .projectile = kind::pistolcop, .speed = &MapGlobals::pistolspeed, .flash = kind::Pistolmuzzle};

inline constexpr Shot police_pistol_shot{
    .range = 200, .volley = pistol_bullet, .cooldown = {1, 6}, .cools_within = 300, .report = {sd_pistol}};

// Against zombies he may back off up to 150, stands between 150 and 180, and walks on beyond 180.
inline constexpr UnitTraits police_officer{
    .kind = kind::cop,
    .zombie = kind::zombiecop,
    .look = {.body = Sheet<4>{spr_cop}, .infected = Sheet<4>{spr_copinfected}, .block = spr_blueblock},
    .weapon = {.at_zombies = police_pistol_shot,
               .at_humans = varied(police_pistol_shot, [](Shot& shot) { shot.range = 100; }),
               .from_zombies = keep_distance({100, 150}, 180),
               .from_humans = keep_distance({25, 50}, 50)},
    .spawner = kind::spawnercops,
    .crew_vehicle = kind::copcar,
};

/// A unit whose health the player can set, and who looks after the police cars if they are its crew vehicle.
class Police : public Unit {
public:
    explicit Police(const UnitTraits& row);

    void on_update() override;
    void on_draw_gui(Canvas& canvas) const override;

protected:
    void zombie_fire_tick() override;
    void upkeep_tick() override;
    void draw_reload_bar(Canvas& canvas) const override;

private:
    void rest_idle_cars() const;

    bool panel_open() const;
    void work_button(Button& button, Vec2 centre, double health);
    // The two centres lie 90 apart, which leaves a gap of 10 between buttons 80 high.
    Vec2 upper_centre() const { return {global().x1, global().y2 - 45}; }
    Vec2 lower_centre() const { return {global().x1, global().y2 + 45}; }

    Button more_health_;
    Button less_health_;
};

}  // namespace qx::units
