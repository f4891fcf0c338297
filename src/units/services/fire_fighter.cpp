/*
 * Runs a man who fights with an axe and has no gun, so that one frame counter is both his picture
 * and the rule for who gets hurt. The fire ticks start or stop the swing, on_update moves the
 * counter on, and the contact handlers read it to deal or take damage. The side he goes for is
 * chosen at the end of the zombie tick, so a new choice first counts at the tick after it. His row
 * at the end is a variation of `regular`.
 */
#include "model/sounds.h"
#include "model/sprites.h"
#include "model/zombie_record.h"
#include "runtime/world/catalog.h"
#include "units/common/regular.h"
#include "units/common/unit.h"
#include "units/services/armour.h"
#include "units/services/topics.h"

namespace qx::units {
namespace {

constexpr double axe_reach = 5;
constexpr double charge_range = 50;
constexpr int swing_frames = 12;

/// Fights hand to hand. His `animation` is the frame of the swing, which decides who hurts whom in a contact; he counts
/// it himself, since the block that stands for him when zoomed out has no frames.
class FireFighter : public Unit {
public:
    using Unit::Unit;

    static void contacts(Contacts& on, const UnitTraits& row) {
        Unit::contacts(on, row);
        on(kind::spawnerzombie, &FireFighter::meet_zombie_spawner);
        on(kind::raiderbasic, &FireFighter::meet_raider);
        on(kind::rifleraider, &FireFighter::meet_rifle_bullet);
    }

    void on_create() override {
        Unit::on_create();
        // Drawn at creation and read in meet_rifle_bullet, where 0 gives him light armour and
        // another value heavy armour.
        weaponchoice = random().integer(0, 1);
    }

    void on_update() override {
        Unit::on_update();
        // The remainder keeps the frame between 0 and 11: after 11 comes (11 + 1) % 12 = 0, so the
        // swing repeats until swing_at or settle ends it.
        if (swinging_) show_swing((animation + 1) % swing_frames);
    }

protected:
    void zombie_fire_tick() override {
        attract_zombies();
        // As long as a zombie exists he deals with zombies here, whichever side is chosen.
        if (choosetarget == Side::zombies || world().exists(kind::zombie)) swing_at(kind::zombie);
        settle();
        // Zombies are tested last, so they win when both sides have somebody within 50. With
        // nobody that near the old choice stands.
        for (const Side side : {Side::humans, Side::zombies}) {
            if (hostile(side) && nearer_than(foes(side), charge_range)) choosetarget = side;
        }
    }

    void human_fire_tick() override {
        if (choosetarget == Side::humans && hostile(Side::humans)) swing_at(foes(Side::humans));
        settle();
    }

    void human_ai_tick() override {
        command.note_arrival();
        spinonce = true;
        steer_against(Side::humans);
        obey_ai_switch();
        if (hostile(Side::humans)) turn_at_obstacle(Side::humans);
    }

    void wander_tick() override { turn_idly(); }

    void target_choice_tick() override {
        mark_for_eradication();
        take_infect_tool();
    }

    void meet_zombie(Instance& zombie) override {
        // Called for its effect as well as its answer: in frames 1 to 3 it returns false, yet he
        // has lost health.
        if (!trade_blows()) return;
        zombie.as<ZombieRecord>().zombie_health -= 50;
        zombie.set_speed(-0.3);
    }

private:
    // When neither distance test holds, the swing goes on as it was. Stopping puts the counter
    // back to 0, which lies outside both the frames that hurt him and the frames that cut.
    void swing_at(Kind group) {
        if (nearer_than(group, axe_reach)) {
            face_nearest(group);
            swinging_ = true;
        } else if (farther_than(group, axe_reach)) {
            swinging_ = false;
            show_swing(0);
        }
    }

    void show_swing(int frame) {
        animation = frame;
        set_image_index(frame);
    }

    // Comes after swing_at in both fire ticks, so a pause also cancels a swing begun in the same
    // tick. The frame is kept, and a later swing goes on from it.
    void settle() {
        if (global().pause) swinging_ = false;
        halt_in_pause();
        face_heading();
    }

    /// He is open to his foe while he winds up. True while the blade is down.
    bool trade_blows() {
        if (global().pause) return false;
        // In frames 4 and 5 neither side is hurt. A foe in contact through all of frames 1 to 3
        // costs him 3 * 0.5 = 1.5.
        if (animation >= 1 && animation <= 3) human_hp -= 0.5;
        const bool cuts = animation >= 6 && animation <= 9;
        if (cuts && !outside && !audio().playing(sd_chop)) audio().play(sd_chop);
        return cuts;
    }

    void meet_zombie_spawner(ZombieRecord& spawner) {
        meet_zombie(spawner);
        spawner.zombie_health -= 50;
    }

    /// Even in peace mode, if a swing at a zombie catches him.
    void meet_raider(HumanRecord& raider) {
        if (!trade_blows()) return;
        raider.human_hp -= 100;
        if (raider.human_hp <= 0) raider.destroy();
    }

    void meet_rifle_bullet(Instance& bullet) {
        // The arrow on an array reads its first element, here the single rifleraider row. A row
        // put in front of it would change what this bullet costs him.
        take_enemy_bullet(bullet, (weaponchoice == 0 ? through_light_armour : through_heavy_armour)->damage);
    }

    bool swinging_ = false;
};

// He walks up to the same distance at which swing_at begins, so the two must change together.
constexpr Bands charge{{{Band::walk_beyond, {axe_reach}},
                        {Band::stop_nearer_than, {axe_reach}},
                        {Band::face_nearer_than, {charge_range}}}};

constexpr UnitTraits fire_fighter = varied(regular, [](UnitTraits& row) {
    row.kind = kind::firefighter;
    row.zombie = kind::zombie;
    row.health = {.full = 250};
    row.look.body = Sheet<swing_frames>{spr_firefighter};
    row.look.infected = Sheet<swing_frames>{spr_firefighterinfected};
    row.look.block = spr_greyblock;

    row.timers.zombie_fire = row.timers.human_fire = every(9, 12).when_slow(5, 7);
    row.timers.human_ai = row.timers.upkeep;
    row.timers.drip = {};

    row.weapon = {.from_zombies = charge, .from_humans = charge};
    row.ai.zombies = row.ai.humans = {.turn = {.unless_foe_within = 7}};
    row.ai.wanders_beyond = 7;
    row.command.label.at_any_zoom = true;
    row.spawner = kind::spawnerswat;
});

}  // namespace

void add_fire_fighter(Catalog& catalog) {
    catalog.add<FireFighter>(fire_fighter);
}

}  // namespace qx::units
