/*
 * Drives a civilian from his creation until he dies, turns or takes up arms. `on_create` rolls his
 * face and his luck with infection and starts the timers; `on_timer` re-arms each one and runs its
 * share of his behaviour. Those ticks choose a heading, a path or a pace, and `keep_pace` turns
 * the pace into speed at each update. Infection starts a countdown on `turn_timer`, and he rises
 * as his face's zombie when it ends, unless a medic cures him first.
 */
#include "units/civil/civilian.h"

#include "model/footing.h"
#include "model/helicopter_record.h"
#include "model/remove_tool.h"
#include "model/vehicle_record.h"
#include "runtime/world/contacts.h"
#include "units/civil/townsfolk.h"
#include "units/common/command.h"

namespace qx::units {
namespace {

constexpr double full_health = 100;
// Index of the last and fastest entry of `CivilianTraits::speeds`. It is also the upper bound of
// the pace roll, so it must stay inside that array.
constexpr int running_pace = 3;

}  // namespace

Civilian::Civilian(const CivilianTraits& traits) : traits_(traits) {
    set_look(spr_civilian);
}

void Civilian::contacts(Contacts& on) {
    Human::contacts(on);
    on(kind::zombie, &Civilian::meet_zombie);
    on(kind::block, &Civilian::meet_block);
    on(kind::water, &Civilian::meet_water);
}

void Civilian::on_create() {
    human_hp = full_health;
    AIcontrol = AIactivate = true;
    // The setting works as a percentage: at 30, about 30 civilians in 100 can fall ill. The infect
    // tool overrides a failed roll.
    icanbeinfected_ = random().real(0, 100) < global().theinfectchance;
    Airbornvirus_ = random().one_in(4);
    ivebeenstopped = random().one_in(2);
    // The pointer leads into a constant table, so it stays valid for his whole life. Sprites are
    // read through it, so it must be set before the first `set_sprite`.
    face_ = &townsfolk[random().integer(0, townsfolk.size() - 1)];

    set_sprite(face_->unarmed);
    set_scale(0.42);
    face(random().angle());
    for (int slot = 0; slot < timer_slots; ++slot) period_of(slot).start(*this, slot);
}

// Slots without a case get an empty period. The turn countdown is one of them, since `sicken` arms
// it with a length of its own.
Period Civilian::period_of(int slot) const {
    switch (slot) {
        case general_timer: return every(80).halved_when_slow().first_after(1, 30);
        case upkeep_timer: return traits_.upkeep;
        case wander_timer: return traits_.wander;
        case pace_timer: return traits_.pace;
        case repopulation_timer: return traits_.repopulation;
        case raider_flight_timer: return every(60).first_after(1, 30);
        case marks_timer: return every(120).first_after(1, 30);
        case look_timer: return every(80).first_after(30);
        default: return {};
    }
}

void Civilian::on_timer(int slot) {
    // Re-armed before the tick runs, so a tick that returns early cannot break the cycle.
    period_of(slot).rearm(*this, slot);
    switch (static_cast<Timer>(slot)) {
        case general_timer: return general_tick();
        case upkeep_timer: return upkeep_tick();
        case wander_timer: return wander();
        case pace_timer: civilianmovespeed_ = random().integer(0, running_pace); return;
        case repopulation_timer: return repopulate();
        case turn_timer: return rise_as(face_->zombie);
        case raider_flight_timer: return flee_raiders();
        case marks_timer: return mark_for_hazmat();
        case look_timer: return refresh_look();
    }
}

void Civilian::on_update() {
    if (!global().pause) path_speed = path_pace(global());
    keep_pace();
}

// Speed is worked out afresh from the pace, so a bare `set_speed` elsewhere lasts only until the
// next update outside pause. A walking civilian at pace 3 with a `delta_factor` of 2 gets 0.25 * 2
// = 0.5.
void Civilian::keep_pace() {
    if (!global().pause) set_speed(traits_.speeds[civilianmovespeed_] * global().delta_factor);
    if (host().app_paused()) set_speed(0);
}

void Civilian::on_pointer_enter() {
    remove_by_sweep(*this);
}

void Civilian::general_tick() {
    if (human_hp <= 0) destroy();
    take_infect_tool();
    settle();
    attract_zombies();
    if (breathe_air()) infected = true;
    // These three share his one path and the last to act decides, so a rally to Jack outranks the
    // Chinook, and the Chinook the helicopter.
    go_to_helicopter();
    go_to_chinook();
    answer_jack();
}

void Civilian::settle() {
    halt_in_pause();
    set_image_angle(direction());
}

void Civilian::sicken(double frames) {
    iaminfected_ = true;
    arm(turn_timer, frames);
}

void Civilian::take_infect_tool() {
    // Without the test of `activatealarm`, each tick would restart the countdown while the tool is
    // on, and he would not turn.
    if (!global().infectme || activatealarm || !selected) return;
    infected = icanbeinfected_ = activatealarm = true;
    sicken(random().real(360, 10000) * global().delta_factor);
}

// Needs both rolls from `on_create`. With `theinfectchance` at 50, that is a half times a quarter,
// or about one civilian in eight.
bool Civilian::breathe_air() {
    if (!icanbeinfected_ || !Airbornvirus_ || activatealarm) return false;
    if (!nearer_than(kind::zombie, global().infectrange)) return false;
    activatealarm = true;
    sicken(random().real(5000, 15000));
    return true;
}

void Civilian::go_to_helicopter() {
    if (!world().exists(kind::helicopter)) return;
    if (global().pause || !nearer_than(kind::helicopter, 400)) return end_path();
    const auto& helicopter = nearest(kind::helicopter)->as<HelicopterRecord>();
    if (!helicopter.flying) walk(*this, helicopter.position(), path_pace(global()), PathEnd::turn_back);
}

void Civilian::go_to_chinook() {
    if (!world().exists(kind::chinook)) return;
    if (global().pause) return end_path();
    // While the Chinook takes no civilians his path is left alone, so a walk to the helicopter
    // goes on.
    if (!global().loadcivilians) return;
    if (!nearer_than(kind::chinook, 500)) return end_path();
    const auto& chinook = nearest(kind::chinook)->as<VehicleRecord>();
    if (chinook.land) walk(*this, chinook.position(), path_pace(global()));
}

void Civilian::answer_jack() {
    // `general_tick` may have destroyed him a moment ago; without this test he could still come
    // back as militia.
    if (removed() || !world().exists(kind::jackhero)) return;
    if (global().pause) {
        end_path();
    } else if (global().rally && nearer_than(kind::jackhero, 200)) {
        walk(*this, nearest(kind::jackhero)->position(), path_pace(global()));
    }
    if (global().militia && nearer_than(kind::jackhero, 20)) {
        destroy();
        create_here(face_->militia);
    }
}

void Civilian::upkeep_tick() {
    spinonce = true;
    // Only a cure opens him to the air and the infect tool again.
    if (take_treatment()) activatealarm = false;
    fall_if_spent();
    stophere = false;
    flee_zombies();
}

bool Civilian::take_treatment() {
    if (!see_medic(full_health)) return false;
    infected = iaminfected_ = false;
    // The countdown runs apart from the flags, so clearing them alone would still let him turn.
    stop(turn_timer);
    return true;
}

void Civilian::fall_if_spent() {
    if (human_hp <= 0) fall_as(face_->zombie);
}

void Civilian::flee_zombies() {
    // The radius is drawn anew each time. A zombie 40 away always alarms him, one 75 away about
    // every other tick, one beyond 100 never.
    if (global().pause || !within(kind::zombie, random().real(50, 100))) return;
    // From now on `wander` does nothing, so no random heading can turn him back towards the
    // zombie.
    civilianpatrol_ = false;
    run_from_nearest(kind::zombie);
}

void Civilian::flee_raiders() {
    if (global().peacemode || global().pause || !within(kind::raiderbasic, random().real(50, 150))) return;
    run_from_nearest(kind::raiderbasic);
    set_image_angle(direction());
}

void Civilian::run_from_nearest(Kind foes) {
    // Measured from the foe to him, which gives the heading that leads away.
    set_direction(direction_between(nearest(foes)->position(), position()));
    civilianmovespeed_ = running_pace;
}

void Civilian::wander() {
    if (!global().pause && civilianpatrol_) face(random().angle());
}

// The limit depends on the frame rate: at 60 a new civilian appears while fewer than 500 exist, at
// 40 only while fewer than 100 do. At exactly 58 nobody is added.
void Civilian::repopulate() const {
    constexpr int smooth_rate = 58;
    if (global().pause || !global().repopulate || fps() == smooth_rate) return;
    if (world().count(kind::civilian) < (fps() > smooth_rate ? 500 : 100)) create_here(kind::civilian);
}

void Civilian::mark_for_hazmat() const {
    mark_for_screening();
    mark_for_eradication();
}

void Civilian::mark_for_screening() const {
    if (global().screening && infected && near_hazmat() && !screened()) create_here(kind::attackinfectedcivilian);
}

void Civilian::refresh_look() {
    if (global().zoomed_out()) {
        set_sprite(iaminfected_ ? spr_sickwhiteblock : spr_whiteblock);
    } else {
        set_sprite(iaminfected_ ? face_->unarmed_infected : face_->unarmed);
    }
}

void Civilian::meet_zombie() {
    if (chancetorun_) end_path();
    chancetorun_ = false;
    turnintozombie = true;

    // A bite in pause still hurts and infects, but draws no blood and starts no countdown.
    const bool from_afar = global().zoomed_out();
    // Seen close up, a marker within 8 spares him the wound. Zoomed out, nothing does, and a touch
    // costs 5 instead of 1, so full health lasts 20 touches instead of 100.
    if (from_afar || !within(kind::attackinfectedcivilian, 8)) {
        human_hp -= from_afar ? 5 : 1;
        infected = true;
    }
    if (infected && !screened() && !global().pause) {
        bleed_from_bite();
        // Each touch draws a new countdown, so the time that counts is the one from his last bite.
        if (icanbeinfected_) sicken(random().real(360, 7200));
    }
    // The pace has to go to 0 as well, or `keep_pace` would set him moving again at the next
    // update.
    if (ivebeenstopped) {
        set_speed(0);
        civilianmovespeed_ = 0;
    }
}

void Civilian::meet_block(Instance& block) {
    step_back_from(*this, block, 0.2);
    if (spend_spin(20)) face(direction() + about_face());
    // With a zombie close behind, he takes a path to a random point nearby instead of only turning
    // at the wall.
    if (!global().pause && nearer_than(kind::zombie, 50)) {
        walk(*this, position() + random().offset(60), path_pace(global()));
    }
}

}  // namespace qx::units
