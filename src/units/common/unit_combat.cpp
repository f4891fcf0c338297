/*
 * Runs a unit's two fire ticks. Each one looks for a foe, turns the unit, tries a shot, then
 * advances the reload and runs the cooldown down. look_for stores what it sees in lineofsight or
 * lineofsighthuman, and the later steps read it, so it has to come first. Both ticks work on the
 * same bullets and reload.
 */
#include "units/common/unit.h"

// How a unit sees, aims and fires.
namespace qx::units {

void Unit::zombie_fire_tick() {
    lower_weapon();
    look_for(Side::zombies);
    attract_seen_zombies();
    face_seen_zombie(faces_zombies_within_);
    halt_in_pause();
    face_heading();
    engage(Side::zombies);
    advance_reload(Side::zombies);
    cool_down(Side::zombies);
}

void Unit::human_fire_tick() {
    look_for(Side::humans);
    halt_in_pause();
    if (traits.human_ticks.reset_path_speed) reset_path_speed();
    if (traits.human_ticks.turn_picture) face_heading();
    engage(Side::humans);
    advance_reload(Side::humans);
    cool_down(Side::humans);
}

void Unit::lower_weapon() {
    if (!weapon().stays_raised) animation = weapon().frame;
}

void Unit::look_for(Side side) {
    if (!fire || !hostile(side)) return;
    bool& seen = side == Side::zombies ? lineofsight : lineofsighthuman;
    seen = sees_nearest(foes(side), seen);
}

void Unit::attract_seen_zombies() const {
    if (lineofsight) attract_zombies();
}

void Unit::face_seen_zombie(double nearer_than_range) {
    if (lineofsight && nearer_than(kind::zombie, nearer_than_range)) face_nearest(kind::zombie);
}

bool Unit::take_aim(Side side, const Shot& shot) {
    if (shot.volley.projectile == no_kind || global().pause || !hostile(side)) return false;
    if ((shot.needs_sight && !sees(side)) || !within(foes(side), shot.range)) return false;
    animation = weapon().frame + 1;
    return true;
}

bool Unit::engage(Side side, const Shot& shot, double& cooldown) {
    if (!take_aim(side, shot)) return false;

    // With a magazine of 0 rounds the shot's own rule is set aside, so bullets is neither read nor
    // reduced.
    const Rounds rounds = weapon().magazine.rounds > 0 ? shot.rounds : Rounds::not_needed;
    const bool needs_round = rounds == Rounds::spent || rounds == Rounds::needed_but_kept;
    const bool ready = cooldown <= 0 && (!needs_round || bullets > 0);
    if (ready && !(shot.held_beside_blocks && within(kind::block, 1))) {
        if (rounds == Rounds::spent || rounds == Rounds::spent_but_not_needed) --bullets;
        shoot(nearest(foes(side))->position(), shot);
        cooldown = shot.cooldown.draw(random());
    }
    // Runs whenever the aim held, even if the cooldown, an empty magazine or a block kept the shot
    // back.
    follow_up(side);
    return true;
}

void Unit::shoot(Vec2 target, const Shot& shot) {
    fire = false;
    // Until fire is true again look_for returns early, and the last sighting stands.
    arm(fire_again_timer, 1);
    // Must precede the volley, which leaves along the shooter's heading.
    face(target);
    shot.volley.loose(*this);
    shot.report.sound_off(*this, outside);
}

void Unit::advance_reload(Side side) {
    const Magazine& magazine = weapon().magazine;
    const double reloaded_at = shot_at(side).reloaded_at;
    if (magazine.rounds == 0 || reloaded_at == 0) return;
    // At a frame factor of 1, a threshold of 50 takes 50 ticks; the other side's tick adds to the
    // same progress.
    if (bullets <= 0) reload += magazine.reloads_by_frame_factor ? global().delta_factor : 1;
    if (reload < reloaded_at) return;
    bullets = magazine.rounds;
    reload = 0;
}

double& Unit::cooldown_against(Side /*side*/) {
    return cooldowns_[carries_other_weapon() ? 1 : 0];
}

void Unit::cool_down(Side side, const Shot& shot, double& cooldown) const {
    // Follows engage within the tick, so a fresh draw of 4 is already 3 when the tick ends, at a
    // frame factor of 1.
    if (cooldown > 0 && (shot.cools_within == infinity || within(foes(side), shot.cools_within))) {
        cooldown -= global().delta_factor;
    }
}

void Unit::choose_target() {
    for (const Side side : {Side::zombies, Side::humans}) {
        // Humans are tested last and win when both sides are within 100; with neither near, the
        // old choice stays.
        if (hostile(side) && nearer_than(foes(side), 100)) choosetarget = side;
    }
}

}  // namespace qx::units
