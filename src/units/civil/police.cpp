/*
 * Runs the police and registers three kinds of officer, all based on `police_officer`. On his fire
 * tick an officer looks for zombies, engages, then moves his reload and cooldown on; on his upkeep
 * tick he may also put idle police cars to rest. While he is selected and the settings page is
 * open, two buttons change his health. `panel_open` decides for updating and drawing alike, so the
 * buttons respond only while they are drawn.
 */
#include "units/civil/police.h"

#include "gui/styles.h"
#include "gui/tutorial_mark.h"
#include "model/operations.h"
#include "model/vehicle_record.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"
#include "units/civil/topics.h"

namespace qx::units {
namespace {

constexpr ButtonStyle panel_button{.size = {162, 80}, .face = spr_menubuttonselecttophalf, .hover_delay = 10};
constexpr TutorialMark tutorial_step{3};

constexpr Shot shotgun_shot{
    .range = 200,
    .volley = {.projectile = kind::shotguncop,
               .count = 12,
               .spread = 12,
               .speed = &MapGlobals::pistolspeed,
               .flash = kind::Pistolmuzzle},
    .cooldown = {4, 6},
    .cools_within = 300,
    .report = {sd_shotgun},
};

constexpr UnitTraits shotgun_officer = varied(police_officer, [](UnitTraits& row) {
    row.kind = kind::copshotgun;
    row.weapon.frame = 2;
    // Both shots are replaced whole, so his range at humans rises from the base row's 100 to 200.
    // The next line then touches only the shot at zombies, and must come after this one.
    row.weapon.at_zombies = row.weapon.at_humans = shotgun_shot;
    row.weapon.at_zombies.reloaded_at = 20;
    row.weapon.magazine = {.rounds = 8, .reloads_by_frame_factor = false};
});

constexpr UnitTraits allied_officer = varied(police_officer, [](UnitTraits& row) {
    row.kind = kind::copthriveCANTSAVE;
    // Without full control `panel_open` is never true for him, so he gets no health buttons.
    row.control = Control::none;
});

}  // namespace

Police::Police(const UnitTraits& row) : Unit(row), more_health_(panel_button), less_health_(panel_button) {}

void Police::zombie_fire_tick() {
    lower_weapon();
    // Before he looks, so that a zombie just seen is drawn to him only a tick later.
    attract_seen_zombies();
    look_for(Side::zombies);
    halt_in_pause();
    face_heading();
    engage(Side::zombies);
    advance_reload(Side::zombies);
    cool_down(Side::zombies);
}

void Police::upkeep_tick() {
    Unit::upkeep_tick();
    if (traits.crew_vehicle == kind::copcar) rest_idle_cars();
}

// Goes over all police cars in the world, not just one of his own. Several officers may do so in
// turn, as it only clears flags on cars that follow no path.
void Police::rest_idle_cars() const {
    for (auto& car : world().all<VehicleRecord>(kind::copcar)) {
        if (!car.on_path()) car.Driving = car.Rotateallowed = false;
    }
}

void Police::draw_reload_bar(Canvas& canvas) const {
    constexpr Colour grey = Colour::rgb(103, 103, 103);
    // The bar shrinks as the reload goes on: with `reloaded_at` at 20, a reload of 5 gives 2 * (1
    // - 0.25) = 1.5, and 20 gives 0, which `draw_bar` skips. The measure is always the shot at
    // zombies.
    command.draw_bar(canvas, 10, 2 * (1 - reload / shot_at(Side::zombies).reloaded_at), grey);
}

bool Police::panel_open() const {
    return selected && traits.control == Control::full && global().showgui == hud_page::unit_settings &&
           global().category == 0;
}

void Police::on_update() {
    Unit::on_update();
    if (!panel_open()) return;
    work_button(more_health_, upper_centre(), 50);
    work_button(less_health_, lower_centre(), -50);
}

// The sign of `health` tells the two buttons apart: from 100, one press leads to 150 or to 50.
void Police::work_button(Button& button, Vec2 centre, double health) {
    if (button.update(game(), centre) != Button::Event::press) return;
    free_units(game());
    global().spawn = 0;
    global().barricadeselected = false;
    human_hp += health;
    tutorial_step.pass(global());
}

void Police::on_draw_gui(Canvas& canvas) const {
    if (!panel_open()) return;
    more_health_.draw(canvas, upper_centre());
    canvas.text("Health = " + to_text(human_hp), upper_centre(), text_style::centred());
    less_health_.draw(canvas, lower_centre());
}

void add_police(Catalog& catalog) {
    for (const UnitTraits& row : {police_officer, shotgun_officer, allied_officer}) catalog.add<Police>(row);
}

}  // namespace qx::units
