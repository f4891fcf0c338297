/*
 * Steers a unit under its AI and settles what happens when it touches humans, walls and blocks.
 * The AI tick keeps the distance bands towards the chosen side, then applies the AI switch, then
 * may turn away from an obstacle. Later steps can thus override the speed or heading that earlier
 * ones set.
 */
#include "model/footing.h"
#include "units/common/unit.h"

// How a unit walks by itself, and what it bumps into.
namespace qx::units {

void Unit::human_ai_tick() {
    steer_against(Side::humans);
    obey_ai_switch();
    if (traits.human_ticks.take_name) command.take_name();
    turn_at_obstacle(Side::humans);
}

void Unit::wander_tick() {
    // The random turn happens with the AI off too; the stop needs it on.
    if (turn_idly() && AIactivate) set_speed(0);
}

bool Unit::turn_idly() {
    const double calm = traits.ai.wanders_beyond;
    if (global().pause || nearer_than(traits.human_foes, calm) || nearer_than(kind::zombie, calm)) return false;
    face(random().angle());
    return true;
}

void Unit::steer_against(Side side) {
    if (choosetarget == side) keep_distance_from(side);
}

void Unit::keep_distance_from(Side side) {
    if (!AIactivate || !hostile(side)) return;
    // Cleared before the pause check, so a paused unit loses it as well.
    stophere = false;
    if (global().pause) return;
    const double pace = global().aimovementspeed * (steering(side).by_frame_factor ? global().delta_factor : 1);
    const Bands& bands = side == Side::zombies ? weapon().from_zombies : weapon().from_humans;
    follow_bands(*this, bands, foes(side), sees(side), pace);
}

void Unit::obey_ai_switch() {
    // Tests the old flag before the next line renews it, so a selected unit whose AIcontrol has
    // just gone off stops one tick later.
    if (!AIactivate) set_speed(0);
    if (selected) AIactivate = AIcontrol;
}

void Unit::turn_at_obstacle(Side side) {
    const ObstacleTurn& rule = steering(side).turn;
    if (global().pause || !has(rule.needs) || !within(rule.obstacle, rule.within)) return;
    // A foe this near keeps the unit on its course, and so does touching a door unless the rule
    // allows turns there.
    if (within(foes(side), rule.unless_foe_within) || (!rule.in_doorways && within(kind::door, 0))) return;
    set_direction(random().angle());
    if (rule.turns_picture) face_heading();
}

void Unit::stay_by_vehicle() {
    if (traits.crew_vehicle == no_kind || !world().exists(traits.crew_vehicle)) return;
    if (selected) staybyvehicle = false;
    if (staybyvehicle && farther_than(traits.crew_vehicle, 20)) face_nearest(traits.crew_vehicle);
}

void Unit::reset_path_speed() {
    if (!patrolling && !global().pause) path_speed = global().movementspeed;
}

void Unit::meet_human(HumanRecord& other) {
    // A selected human standing still under orders makes the unit that touches it end its path and
    // stand too.
    if (other.selected && other.stophere && !other.AIcontrol && !global().patrolmode) {
        end_path();
        stophere = true;
    }

    if (pushmecountdown_ > 0) --pushmecountdown_;
    const auto push = traits.crowding.push;
    const bool gives_way = push == Crowding::Push::always || (push == Crowding::Push::unless_AIcontrol && !AIcontrol);
    if (!gives_way || pushmecountdown_ > 0 || global().pause || within(kind::wallP, 5)) return;
    edge_away(*this, other);
    // Counted down per contact: 3 becomes 2, 1, then 0, so the third contact after a push can push
    // again.
    pushmecountdown_ = 3;
}

void Unit::stop_at_wall(Instance& wall) {
    if (AIactivate) {
        move_to(previous_position());
        set_speed(0);
    }
    edge_away(*this, wall);
}

void Unit::meet_block(Instance& block) {
    if (!has(traits.ai.blocked_under)) return;
    // Comes before the spin check, so the unit leaves the block even when it may not turn.
    step_back_from(*this, block, 0.1);
    if (!spend_spin(3)) return;
    if (traits.ai.blocks_turn_heading) {
        face(direction() + about_face());
    } else {
        set_image_angle(image_angle() + about_face());
    }
}

}  // namespace qx::units
