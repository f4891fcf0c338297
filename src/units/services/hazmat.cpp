/*
 * Defines a flamethrower unit on top of the fire ticks of Unit, with one cooldown against zombies
 * and another against humans. After the ordinary zombie tick he also turns his flame on a
 * kind::attackall marker close by, if the zombie cooldown has run out. Being selected raises the
 * global showcode flag, and a press on him lowers it first. Two rows share the class, and the
 * marker he looks for is registered along with them.
 */
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"
#include "units/common/marker.h"
#include "units/common/regular.h"
#include "units/common/unit.h"
#include "units/services/armour.h"
#include "units/services/topics.h"

namespace qx::units {
namespace {

/// Burns zombies, raiders and whoever bears an eradicate marker. While he is selected the mode buttons show.
class Hazmat : public Unit {
public:
    using Unit::Unit;

    void on_press() override {
        // Lowered before the base handles the press, so that a selection made by that press can
        // raise it again in become_selected. In the other order it would be wiped out.
        global().showcode = false;
        Unit::on_press();
    }

protected:
    void become_selected() override {
        Unit::become_selected();
        global().showcode = true;
    }

    void zombie_fire_tick() override {
        // Raised again at each tick while he is selected, because a press on another Hazmat lowers
        // the same global flag.
        if (selected) global().showcode = true;
        Unit::zombie_fire_tick();
        burn_marked();
    }

    void human_fire_tick() override {
        // Unlike a gunner, he looks about even in the frame of a shot.
        if (!fire && hostile(Side::humans)) lineofsighthuman = sees_nearest(foes(Side::humans), lineofsighthuman);
        Unit::human_fire_tick();
    }

    void meet_zombie(Instance& zombie) override {
        // Pause holds back his countdown, his drip and his blood, but not the wound nor the infection.
        if (global().pause && !screened()) {
            take_bite_wound();
            infected = true;
        }
        Unit::meet_zombie(zombie);
    }

    // Handed out by reference, so a caller can change the value in place. Markers share
    // smgcooldown_ with zombies, while a burst at humans runs on its own count and delays neither.
    double& cooldown_against(Side side) override { return side == Side::zombies ? smgcooldown_ : cooldown_; }

private:
    static constexpr double marker_reach = 50;

    /// With the flame and the cooldown that serve against zombies, who therefore come first.
    void burn_marked() {
        if (global().pause || !within(kind::attackall, marker_reach) || !sees_nearest(kind::attackall, false)) return;
        // Set before the cooldown is tested, so he holds the firing pose between bursts too. With
        // .frame = 2 this is frame 3, the last of his Sheet<4>.
        animation = weapon().frame + 1;
        if (smgcooldown_ > 0) return;
        const Shot& shot = shot_at(Side::zombies);
        // The result of nearest is used without a null test, which relies on the check of within
        // above having found a marker. Keep that check ahead of this line.
        shoot(nearest(kind::attackall)->position(), shot);
        smgcooldown_ = shot.cooldown.draw(random());
    }

    double smgcooldown_ = 0;
    double cooldown_ = 0;
};

// He closes in to 50 or 40, both inside the range of 75, so he can fire from where he stops.
constexpr Weapon flamethrower{
    .frame = 2,
    .at_zombies = {.range = 75,
                   .volley = {.projectile = kind::flame, .spread = 0, .extra_speed = {0.00001}},
                   .cooldown = {5},
                   .report = {sd_flamethrower, 0.3, Report::Hush::zoomed_out}},
    .at_humans = {.range = 75,
                  .volley = {.projectile = kind::flame, .spread = 0, .extra_speed = {0.01}},
                  .cooldown = {6},
                  .held_beside_blocks = true,
                  .report = {sd_flamethrower, 0.3}},
    .from_zombies = close_in_to(50),
    .from_humans = close_in_to(40),
};

// His own flame is among these. The raider's rifle bullet is not, and through_light_armour sets
// its cost instead.
constexpr Kind harmless[] = {kind::flame,         kind::riflemilitaryhazmat, kind::APCbullet,  kind::MGbullet,
                             kind::riflemilitary, kind::pistolcop,           kind::submachine, kind::shotguncop};

constexpr UnitTraits hazmat = varied(regular, [](UnitTraits& row) {
    row.kind = kind::hazmat;
    row.zombie = kind::zombieswateliteflame;
    row.health = {.full = 250, .heal_cap = 250, .clamp = Health::Clamp::after_healing};
    row.look.body = Sheet<4>{spr_hazmat};
    row.look.infected = Sheet<4>{spr_hazmatinfected};
    row.look.block = spr_greyblockflame;

    // Changes the period inherited from `regular` and does not replace it, so a new value there
    // carries over to him.
    row.timers.upkeep = row.timers.upkeep.doubled_when_far();
    row.timers.human_fire = every(5).when_outside(25).times_frame_factor();
    row.human_ticks.turn_picture = row.human_ticks.take_name = true;

    row.weapon = flamethrower;
    row.ai.zombies.turn = turn_at_walls(2);
    row.bite = {.damage = 1, .taint = Bite::Taint::bite};
    row.marked_for_eradication = false;
    row.passed_by = harmless;
    row.wounds = through_light_armour;
    row.command.label.at_any_zoom = true;
    row.spawner = kind::spawnerswatflame;
});

// Differs from hazmat in its kind alone, so an edit to the hazmat row changes both.
constexpr UnitTraits roduza_hazmat = varied(hazmat, [](UnitTraits& row) { row.kind = kind::hazmatflamethrower; });

}  // namespace

void add_hazmats(Catalog& catalog) {
    for (const UnitTraits& row : {hazmat, roduza_hazmat}) catalog.add<Hazmat>(row);
    // burn_marked searches for this kind, so the marker belongs with the units that answer it.
    catalog.add<Marker<>>(MarkerTraits{.kind = kind::attackall, .hosts = kind::humanPC, .life = 120});
}

}  // namespace qx::units
