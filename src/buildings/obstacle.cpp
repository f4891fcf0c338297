/*
 * Wears obstacles down and removes them. Contacts only lower wall_health; a repeating timer
 * notices when it has reached zero and calls collapse, so a spent obstacle can stand until the
 * next check. Subclasses set the health, choose their contacts and start the death check.
 */
#include "buildings/obstacle.h"

#include "model/explosions.h"
#include "runtime/world/contacts.h"

namespace qx {

namespace {

constexpr int regeneration_period = 30;

void send_away(Instance& zombie) {
    if (zombie.within(kind::humanPC, 50)) return;
    if (const Instance* wall = zombie.nearest(kind::wallP)) {
        // The angle runs from the wall to the zombie, so the zombie faces straight away from it.
        zombie.face(direction_between(wall->position(), zombie.position()));
    }
}

}  // namespace

void Obstacle::on_timer(int slot) {
    if (slot == death_check) {
        arm(death_check, 120);
        if (wall_health <= 0) collapse();
    } else if (slot == regeneration) {
        arm(regeneration, regeneration_period);
        if (wall_health < wallsave) ++wall_health;
    }
}

void Obstacle::wears(Contacts& on, const Wear& wear) {
    on(kind::zombie, &Obstacle::meet_zombie, wear);
    on(kind::explosionnuke, &Obstacle::meet_blast, wear.per_blast);
    on(kind::snowball, &Obstacle::meet_snowball);
}

void Obstacle::stops_shots(Contacts& on) {
    for (const Kind bullet : {kind::pistolcop, kind::shotguncop, kind::riflemilitary, kind::riflemilitaryhazmat,
                              kind::snipermilitary, kind::semiautorifleraider}) {
        // The bullet is used up, but the obstacle loses no health by it.
        on(bullet, &Obstacle::swallow);
    }
    on.ignore(kind::riflemilitarytower);
    on(kind::rpgrocket, &Obstacle::burst, kind::rpgexplosion);
    stops_shells(on);
}

void Obstacle::stops_shells(Contacts& on) {
    on(kind::tankshell, &Obstacle::burst, kind::flamexplosion);
}

void Obstacle::start_regenerating() {
    // The present health becomes the ceiling, so a call after damage would make that damage
    // permanent.
    wallsave = wall_health;
    arm(regeneration, regeneration_period);
}

void Obstacle::meet_zombie(Instance& zombie, const Wear& wear) {
    if (wear.despite_setting || global().destructible) wall_health -= wear.per_zombie;
    if (wear.repels) send_away(zombie);
}

void Obstacle::meet_blast(Instance& /*blast*/, Range damage) {
    // Wear::despite_setting does not count here: it applies to zombies only.
    if (global().destructible) wall_health -= random().real(damage);
}

void Obstacle::burst(Instance& shell, Kind blast) {
    set_off_shell(*this, shell, blast);
}

}  // namespace qx
