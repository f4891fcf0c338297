/*
 * Runs a zombie's hunt on timers, while the update only keeps its speeds right. The chase tick
 * looks for a marker and turns to it, the plan tick finds a way round walls or starts a lunge, and
 * the death tick turns spent health into a body. The flag attackhumans is a permit for one new
 * heading: ready_tick grants it, and pursuing a marker or strolling spends it. Each periodic tick
 * must rearm its own slot, or it never comes again.
 */
#include "zombies/zombie.h"

namespace qx {

void Zombie::on_create() {
    zombie_health = traits_.health.under(global());
    set_scale(traits_.scale);
    face(random().angle());
    set_speed(traits_.gait.start.under(global()));
    // Must be set before the cry below, since audible() reads it.
    outside = !in_view();
    // The periodic ticks rearm only themselves, so this first round is what sets them going.
    for (int slot = 0; slot < timer_slots; ++slot) arm(slot, 60);
    if (traits_.cries_at_birth && audible()) audio().play(global().turnsound);
}

void Zombie::on_timer(int slot) {
    switch (slot) {
        case chase: return chase_tick();
        // Rearmed here and not in wander_tick, so an override of that need not do it.
        case wander: arm(wander, random().real(100, 600)); return wander_tick();
        case ready: return ready_tick();
        case plan: return plan_tick();
        case death_check: return death_tick();
        case horde: return horde_tick();
        case burn: return burn_tick();
        case rally: return rally_tick();
        case lunge_end: lunge = false; return;
        case detail: return detail_tick();
        // The Timer values skip 5 and 10, which are Shambler's allow_turn and release.
        default: return Shambler::on_timer(slot);
    }
}

void Zombie::on_update() {
    keep_walking();
    halt_in_pause();
    keep_to_path();
}

void Zombie::keep_walking() {
    // When it may not walk freely its speed is left alone, so the 0 of a bite or the backward push
    // of an SMG round lasts.
    if (walks_freely()) set_speed((lunge ? traits_.gait.lunge : traits_.gait.walk).under(global()));
    if (host().app_paused()) set_speed(0);
}

void Zombie::keep_to_path() {
    // A pause stops it on its path without ending the path.
    path_speed = global().pause ? 0 : traits_.gait.path.under(global());
}

void Zombie::chase_tick() {
    arm(chase, halved_when_slow(30));
    announce_once();
    absorb_medic_aura();
    watch_for_markers();
    // Last, because it copies the heading chosen above to the picture.
    finish_chase();
}

void Zombie::announce_once() {
    // The cry is not used up while nobody could hear it; it waits until the zombie is audible.
    if (!createnoise || !audible()) return;
    audio().play(global().turnsound);
    createnoise = false;
}

void Zombie::absorb_medic_aura() {
    // The limit is tested before healing, so 499 may become as much as 504.
    if (zombie_health < 500 && within(kind::zombiemedic, 30)) zombie_health += random().real(1, 5);
}

void Zombie::watch_for_markers() {
    if (eager()) pursue_marker(look_for(kind::attackhumansshadow));
}

const Instance* Zombie::look_for(Kind group) {
    const Instance* prey = nearest(group);
    // With nothing found, lineofsight and engage keep their old values, so callers must not take
    // them for fresh.
    if (prey == nullptr) return nullptr;
    lineofsight = line_is_clear(prey->position(), kind::wallPC);
    engage = !lineofsight;
    return prey;
}

void Zombie::pursue_marker(const Instance* nearest_marker) {
    if (!eager() || !lineofsight || nearest_marker == nullptr) return;
    // A marker in plain sight ends the path even beyond aggrorange, but only turning towards it
    // spends attackhumans.
    end_path();
    if (!nearer_than(kind::attackhumansshadow, global().aggrorange)) return;
    face(nearest_marker->position());
    attackhumans = false;
}

void Zombie::finish_chase() {
    halt_in_pause();
    wear_against_shield();
    set_image_angle(direction());
}

void Zombie::wear_against_shield() {
    // Health drops by 1 only once zombie_healthhit has run down to 0, and the count then restarts
    // at 10.
    if (zombie_healthhit > 0) return;
    zombie_health -= 1;
    zombie_healthhit = 10;
}

void Zombie::wander_tick() {
    stroll_if_ready();
    if (traits_.twin != no_kind && farther_than(kind::humanP, global().aggrorange)) swap_for_twin();
}

bool Zombie::stroll_if_ready() {
    if (global().pause || !attackhumans) return false;
    stroll();
    return true;
}

void Zombie::stroll() {
    face(random().angle());
    set_speed(global().zombiespeed - 0.05);
    attackhumans = false;
}

void Zombie::swap_for_twin() {
    create_here(traits_.twin);
    destroy();
}

void Zombie::ready_tick() {
    arm(ready, by_zoom_and_rate(*this));
    attackhumans = true;
    halt_in_pause();
}

void Zombie::plan_tick() {
    arm(plan, random().integer(200, 600));
    if (global().zombieAI && prey_is_hidden()) find_way_to_prey();
    if (!nearer_than(kind::attackhumansshadow, 100)) return;
    lunge = true;
    // At most 90 ticks, while plans are at least 200 apart, so one lunge ends before the next can
    // begin.
    arm(lunge_end, halved_when_slow(90));
}

bool Zombie::prey_is_hidden() const {
    // The nearest first, as it mostly settles the range too.
    const Instance* prey = nearest(kind::humanPC);
    return prey != nullptr && nearer_than(kind::humanPC, global().aggrorange) &&
           !line_is_clear(prey->position(), kind::wallPC);
}

void Zombie::death_tick() {
    arm(death_check, 30);
    if (zombie_health > 0) return;
    create_here(traits_.body);
    if (!outside) audio().play(traits_.death_sound);
    ++global().zombieskilled;
    die();
}

// An override replaces only the points and the removal; death_tick has by then left the body and
// counted the kill.
void Zombie::die() {
    if (global().thrive) ++global().zombiepoints;
    destroy();
}

void Zombie::horde_tick() {
    arm(horde, 10);
    if (global().pause || !world().exists(kind::attackherezombies)) return;
    face_nearest(kind::attackherezombies);
    set_speed(global().zombiespeed * global().delta_factor);
}

void Zombie::burn_tick() {
    arm(burn, 60);
    if (!onfire) return;
    zombie_health -= 5;
    bleed();
    if (zombie_health <= 0) destroy();
}

void Zombie::rally_tick() {
    arm(rally, 120);
    visible = true;
    if (within(kind::zombiemedic, 40)) face_nearest(kind::zombiemedic);
}

void Zombie::detail_tick() {
    arm(detail, traits_.detail_period(*this));
    // Refreshed only here after creation, so walking and sound go by a view up to one detail
    // period old.
    outside = !in_view();
    if (global().zoomed_out()) {
        show_as_block();
    } else if (below(global().zoom_level, global().zoomlevel)) {
        show_close_up();
    }
}

void Zombie::show_close_up() {
    set_sprite(onfire ? traits_.burning_look : traits_.look);
}

}  // namespace qx
