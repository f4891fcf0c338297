/*
 * Runs a unit from creation to death by sending timer slots, input and contacts to small steps
 * that kinds can override. `on_create` arms the slots from the row's periods, and `on_timer`
 * re-arms a slot before running its tick. Contacts mostly change health and flags, which the
 * upkeep tick later acts on. Infection runs on two further timers, for dripping and for turning,
 * and `cure` has to stop both.
 */
#include "units/common/unit.h"

#include <algorithm>

#include "model/remove_tool.h"
#include "runtime/world/contacts.h"

// A unit's life: its timers, the pointer, and its health.
namespace qx::units {

// `Command` knows the slot only by its own number. If the enum were reordered without it, a tap's
// delayed selection would run another tick.
static_assert(Unit::select_timer == Command::select_timer);

Unit::Unit(const UnitTraits& row) : traits(row), command(*this, row.command, patrolling, stophere) {
    set_look(traits.look.body);
}

// A row whose foes are `humanP` is a raider: it gets only the borders and blasts from `Human`, and
// the bullets that hurt it come from its own row.
void Unit::contacts(Contacts& on, const UnitTraits& row) {
    if (row.human_foes == kind::humanP) {
        body_contacts(on);
    } else {
        Human::contacts(on);
    }
    for (const Kind projectile : row.passed_by) on.ignore(projectile);
    for (const Wound& wound : row.wounds) on(wound.bullet, &Unit::take_enemy_bullet, wound.damage);
    on(kind::zombie, &Unit::meet_zombie);
    on(kind::block, &Unit::meet_block);
    on(row.crowding.with, &Unit::meet_human);
    if (row.spawner != no_kind) on(row.spawner, &Unit::meet_spawner);
}

void Unit::on_create() {
    human_hp = traits.health.full;
    if (traits.other_weapon) weaponchoice = random().integer(0, 1);
    // Takes the larger magazine of the two: a unit handed a weapon of 8 rounds, whose first weapon
    // holds 30, starts with 30.
    bullets = std::max(weapon().magazine.rounds, traits.weapon.magazine.rounds);
    faces_zombies_within_ = weapon().faces_zombies_within;
    cooldown_against(Side::zombies) = random().real(weapon().first_cooldown);
    animation = weapon().frame;

    set_scale(traits.look.scale);
    set_image_speed(0);
    set_image_index(animation);
    face(random().angle());
    command.start();
    for (int slot = 0; slot < timer_slots; ++slot) period_of(slot).start(*this, slot);
}

// Slots that fall to the default have an empty period, so they are not armed at creation and fire
// once each time something arms them.
Period Unit::period_of(int slot) const {
    const Timers& timers = traits.timers;
    switch (slot) {
        case zombie_fire_timer: return timers.zombie_fire;
        case upkeep_timer: return timers.upkeep;
        case wander_timer: return timers.wander;
        case drip_timer: return timers.drip;
        case human_fire_timer: return timers.human_fire;
        case human_ai_timer: return timers.human_ai;
        case target_choice_timer: return timers.target_choice;
        case view_timer: return timers.view;
        default: return {};
    }
}

void Unit::on_timer(int slot) {
    period_of(slot).rearm(*this, slot, outside);
    switch (static_cast<Timer>(slot)) {
        case zombie_fire_timer: return zombie_fire_tick();
        case upkeep_timer: return upkeep_tick();
        case wander_timer: return wander_tick();
        case select_timer: return become_selected();
        case ability_timer: return ability_tick();
        case drip_timer: return drip();
        case turn_timer: return turn();
        case human_fire_timer: return human_fire_tick();
        case human_ai_timer: return human_ai_tick();
        case fire_again_timer: fire = true; return;
        case target_choice_timer: return target_choice_tick();
        case view_timer: return view_tick();
    }
}

void Unit::on_update() {
    if (traits.control != Control::full) selected = 0;
    command.keep_pace(order_pace());
    if (patrolling && lineofsight && traits.ai.faces_zombies_on_patrol) face_nearest(kind::zombie);
    if (traits.ai.stops_when_suspended && host().app_paused()) set_speed(0);
}

// The order matters: `press` must run for its effect on the selection even when nothing is to be
// removed.
void Unit::on_press() {
    if (traits.control == Control::full && command.press() && removable()) remove_by_tool(*this);
}

void Unit::on_hold() {
    if (traits.control == Control::full) Human::on_hold();
}

void Unit::on_pointer_enter() {
    if (traits.control != Control::none && removable()) remove_by_sweep(*this);
}

void Unit::on_tap() {
    if (traits.control == Control::full && allowmove && !AIactivate) command.take_order();
}

// Treatment comes before the check for death, so a unit at -1 beside a treating medic rises to 1
// and lives, given a cap above that. Renewing `spinonce` here allows one spin per upkeep.
void Unit::upkeep_tick() {
    command.note_arrival();
    stay_by_vehicle();
    take_treatment();
    spinonce = true;
    fall_if_spent();
    steer_against(Side::zombies);
    obey_ai_switch();
    command.take_name();
    turn_at_obstacle(Side::zombies);
}

void Unit::target_choice_tick() {
    if (traits.marked_for_eradication) mark_for_eradication();
    choose_target();
    take_infect_tool();
}

// The clamp's place decides whether healing may overshoot. With a cap of 100, health of 99 becomes
// 101: clamping afterwards cuts it to 100 at once, clamping before leaves 101 until the next
// upkeep.
void Unit::take_treatment() {
    const Health& health = traits.health;
    const auto clamp = [&](Health::Clamp when) {
        if (health.clamp == when) human_hp = std::min(human_hp, health.heal_cap);
    };
    clamp(Health::Clamp::before_healing);
    if (health.heal_cap > 0 && see_medic(health.heal_cap)) cure();
    clamp(Health::Clamp::after_healing);
}

void Unit::cure() {
    infected = false;
    stop(drip_timer);
    stop(turn_timer);
}

void Unit::fall_if_spent() {
    if (human_hp <= 0) fall();
}

void Unit::meet_zombie(Instance& /*zombie*/) {
    if (open_to_bite()) suffer_bite();
}

// The row's taint says how little contact is enough: `any_touch` counts even when screened or
// paused, `unscreened_touch` even when paused, and `bite` only when the touch also wounds.
bool Unit::open_to_bite() {
    const auto taint = [this](Bite::Taint cause) {
        if (traits.bite.taint == cause) turnintozombie = true;
    };
    taint(Bite::Taint::any_touch);
    if (traits.bite.screened_off && screened()) return false;
    taint(Bite::Taint::unscreened_touch);
    if (global().pause) return false;
    taint(Bite::Taint::bite);
    return true;
}

void Unit::suffer_bite() {
    if (infected_by_bites()) infect();
    take_bite_wound();
    start_dripping();
    bleed_from_bite();
}

// The first drip comes after 30 frames; later ones follow the row's own period.
void Unit::start_dripping() {
    if (traits.timers.drip) arm(drip_timer, 30);
}

// A bite starts the timer even if it does not infect, hence the check.
void Unit::drip() const {
    if (infected) create_here(kind::zombieblood1);
}

void Unit::take_infect_tool() {
    if (selected && global().infectme && traits.takes_infect_tool) infect();
}

void Unit::infect() {
    infected = true;
    arm(turn_timer, random().real(360, 10000));
}

// For a kind that does not turn, the countdown runs out without effect and the unit stays
// infected.
void Unit::turn() {
    if (traits.turns) rise_as(traits.zombie);
}

}  // namespace qx::units
