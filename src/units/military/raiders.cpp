/*
 * Defines three raider kinds and the contacts that set them apart from other units. Their rows
 * form a chain of copies: the basic raider changes the regular row, and the rifle raider and the
 * marksman each change the basic one, so an edit to it reaches both. The contact handlers read
 * peacemode at the moment of touch, and flames and hazmat bullets also work under eradicate, even
 * in peace.
 */
#include "model/colours.h"
#include "model/explosions.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"
#include "units/common/regular.h"
#include "units/common/unit.h"
#include "units/military/topics.h"

namespace qx::units {
namespace {

/// Fights zombies always, and every other human once peace mode is off.
class Raider : public Unit {
public:
    using Unit::Unit;

    static void contacts(Contacts& on, const UnitTraits& row) {
        Unit::contacts(on, row);
        on(kind::wallP, &Raider::stop_at_wall);
        on(kind::zoeyfatshot, &Raider::meet_fat_shot);
        on(kind::flame, &Raider::meet_flame);
        on(kind::riflemilitaryhazmat, &Raider::meet_hazmat_bullet);
        on(kind::tankshell, &Raider::set_off, kind::flamexplosion);
        on(kind::rpgrocket, &Raider::set_off, kind::rpgexplosion);
    }

private:
    void meet_fat_shot() {
        if (!global().peacemode) take_deadly_hit({200});
    }

    void meet_flame(Instance& flame) {
        // The two modes are tested separately. With peace off and eradication on, one contact
        // scorches twice, for 1 to 20 health in all.
        if (!global().peacemode) {
            scorch();
            bleed();
        }
        if (global().eradicate) {
            scorch();
            flame.destroy();
            // Only the eradication branch removes the raider here, once its health is down to 0 or
            // less.
            if (human_hp <= 0) destroy();
        }
    }

    void scorch() {
        turnintozombie = false;
        human_hp -= random().real(0.5, 10);
    }

    void meet_hazmat_bullet(Instance& bullet) {
        // One pass for each mode that applies, so both together deal two hits, each from 10 to 45.
        // With neither, the bullet is left alone.
        for (const bool hurts : {!global().peacemode, global().eradicate}) {
            if (!hurts) continue;
            bullet.destroy();
            turnintozombie = false;
            take_deadly_hit({10, 45});
        }
    }

    void set_off(Instance& shell, Kind blast) {
        // In peace mode the shell is left as it is.
        if (!global().peacemode) set_off_shell(*this, shell, blast);
    }
};

// Shared by the AK and the pistol against both sides, so a change here moves every raider kind.
constexpr Bands stand_off = keep_distance({50}, 100);

constexpr Shot ak_shot{
    .range = 150,
    .volley = {.projectile = kind::rifleraider, .speed = &MapGlobals::ARspeed},
    .cooldown = {1, 4},
    .reloaded_at = 50,
    .report = {sd_AK},
};

constexpr Weapon ak47{
    .at_zombies = ak_shot,
    .at_humans = varied(ak_shot,
                        [](Shot& shot) {
                            // Slower than the 1 to 4 ticks against zombies; range, projectile and
                            // reload stay those of ak_shot.
                            shot.cooldown = {3, 5};
                        }),
    .magazine = {30},
    .faces_zombies_within = 300,
    .from_zombies = stand_off,
    .from_humans = stand_off,
};

// Has no reloaded_at because the pistol has no magazine: engage then asks for no round and
// advance_reload returns at once.
constexpr Shot pistol_shot{
    .range = 100,
    .volley = {.projectile = kind::pistolraider, .spread = 0, .speed = &MapGlobals::pistolspeed},
    .cooldown = {5, 8},
    .report = {sd_pistol, 0.3},
};

constexpr Weapon pistol{
    .frame = 2,
    .at_zombies = pistol_shot,
    .at_humans = pistol_shot,
    .faces_zombies_within = 600,
    .from_zombies = stand_off,
    .from_humans = stand_off,
};

constexpr Shot semi_automatic_shot{
    .range = 600,
    .volley = {.projectile = kind::semiautorifleraider, .speed = &MapGlobals::ARspeed},
    .cooldown = {.least = 8, .most = 12, .step = 2},
    .reloaded_at = 50,
    .report = {sd_rifleraider},
};

/// The marksman soldier's bullet stands last, as one kind goes without it.
constexpr Wound wounds[] = {
    {kind::pistolcop, {5, 30}},      {kind::shotguncop, {1, 10}},        {kind::submachine, {1, 5}},
    {kind::riflemilitary, {10, 45}}, {kind::snipermilitary, {200}},      {kind::MGbullet, {30, 60}},
    {kind::APCbullet, {30, 60}},     {kind::riflemilitarybig, {30, 80}},
};

constexpr UnitTraits raider = varied(regular, [](UnitTraits& row) {
    row.kind = kind::raiderbasic;
    row.zombie = kind::zombieraider;
    // Replacing the whole struct works the bar divisor out anew as 250 / 2 = 125; setting full
    // alone would keep the old one.
    row.health = {.full = 250, .heal_cap = 0};
    row.look.body = Sheet<4>{spr_raider};
    row.look.infected = Sheet<4>{spr_raiderinfected};
    row.look.block = spr_orangeblock;
    row.look.marks_over_body = true;

    row.timers.zombie_fire = every(25).halved_when_slow();
    row.timers.upkeep = row.timers.upkeep.doubled_when_far();
    row.timers.human_fire = every(20);
    row.timers.human_ai = row.timers.human_ai.times_frame_factor();
    row.human_ticks.reset_path_speed = row.human_ticks.take_name = true;

    row.weapon = ak47;
    row.other_weapon = std::optional{pistol};
    row.human_foes = kind::humanP;
    row.ai.zombies.turn = turn_at_walls(2);
    row.ai.humans.turn = turn_at_walls(1);
    // These changes must follow the calls to turn_at_walls, whose result replaces the whole rule.
    row.ai.humans.turn.unless_foe_within = 1;
    row.ai.zombies.turn.turns_picture = row.ai.humans.turn.turns_picture = false;

    row.bite = {.screened_off = false, .taint = Bite::Taint::bite};
    // Emptied because the default list spares a unit from bullets that the wounds below name, such
    // as pistolcop.
    row.passed_by = {};
    row.wounds = wounds;
    row.command.label = {.scale = 0.1, .rise = 7};
    row.command.ring = row.command.bar = colour::orange;
    row.crowding = {kind::humanPC, Crowding::Push::always};
    row.spawner = kind::spawnerraiders;
});

constexpr UnitTraits rifle_raider = varied(raider, [](UnitTraits& row) {
    row.kind = kind::raiderbasicrifle;
    // Drops the last of the eight wounds, riflemilitarybig. A new wound added at the end of the
    // table would be dropped in its stead.
    row.wounds = row.wounds.first(row.wounds.size() - 1);
});

constexpr UnitTraits raider_marksman = varied(raider, [](UnitTraits& row) {
    row.kind = kind::raidermarksman;
    row.look.body = Sheet<2>{spr_raidersniper};
    row.look.infected = Sheet<2>{spr_raidersniperinfected};
    // The magazine of 30 and the distance bands still come from the AK, which is why this shot has
    // a reloaded_at.
    row.weapon.at_zombies = row.weapon.at_humans = semi_automatic_shot;
    row.weapon.faces_zombies_within = 600;
    // Without the pistol nothing asks for frames 2 and 3, in keeping with the Sheet<2> pictures
    // above.
    row.other_weapon = std::optional<Weapon>{};
});

}  // namespace

void add_raiders(Catalog& catalog) {
    for (const UnitTraits& row : {raider, rifle_raider, raider_marksman}) catalog.add<Raider>(row);
}

}  // namespace qx::units
