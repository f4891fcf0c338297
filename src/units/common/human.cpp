/*
 * Turns collisions into loss of health, and holds the rules on bites, medics and death that `Unit`
 * builds on. The three contact lists nest, each calling the narrower one before adding its own.
 * Some handlers remove the human at once, while `take_enemy_bullet` only lowers `human_hp` and
 * leaves the end to a later upkeep. `turnintozombie` carries over to that end: bullets clear it,
 * and `fall_as` reads it.
 */
#include "units/common/human.h"

#include "model/remove_tool.h"
#include "model/snowball_record.h"
#include "runtime/world/contacts.h"

namespace qx::units {
namespace {

constexpr Kind stray_bullets[] = {kind::riflemilitary, kind::APCbullet,   kind::MGbullet,
                                  kind::pistolcop,     kind::shotguncop,  kind::submachine,
                                  kind::pistolraider,  kind::rifleraider, kind::riflemilitaryhazmat};

constexpr Wound raider_wounds[] = {
    {kind::pistolraider, {5, 20}},         {kind::rifleraider, {20, 50}}, {kind::raidervanbullet, {20, 40}},
    {kind::semiautorifleraider, {30, 60}}, {kind::smgraider, {10, 30}},
};

}  // namespace

void Human::body_contacts(Contacts& on) {
    on(kind::worldborderverticalleft, &Human::meet_border, Vec2{1, 0});
    on(kind::worldborderverticalright, &Human::meet_border, Vec2{-1, 0});
    on(kind::worldborderhorizontaltop, &Human::meet_border, Vec2{0, 1});
    on(kind::worldborderhorizontalbottom, &Human::meet_border, Vec2{0, -1});
    on(kind::explosionnuke, &Human::meet_blast);
}

void Human::player_side_contacts(Contacts& on) {
    body_contacts(on);
    on(kind::flame, &Human::meet_friendly_fire, Range{0.5, 10}, false);
    for (const Kind bullet : stray_bullets) on(bullet, &Human::meet_friendly_fire, Range{10, 45}, true);
    on(kind::snowball, &Human::meet_snowball);
}

void Human::contacts(Contacts& on) {
    player_side_contacts(on);
    for (const Wound& wound : raider_wounds) on(wound.bullet, &Human::take_enemy_bullet, wound.damage);
}

void Human::on_hold() {
    if (!global().thrive || is(kind::humanPCRaider)) remove_by_tool(*this);
}

// Steps back inside before turning, and turns by 140 to 220 degrees, so that it does not walk
// straight into the border again.
void Human::meet_border(Instance& /*border*/, Vec2 inward) {
    move_by(inward);
    face(image_angle() + about_face());
}

// Each contact costs 5, and death comes below 1, not at 0: a health of 5.5 drops to 0.5, which is
// fatal here but would not be in `take_deadly_hit`.
void Human::meet_blast() {
    human_hp -= 5;
    if (human_hp >= 1) return;
    perish();
    bleed();
}

// The two causes count separately: an infected human under both screening and eradication takes
// two draws from one bullet, so 10 to 45 becomes 20 to 90. Under neither, the projectile flies on.
void Human::meet_friendly_fire(Instance& projectile, Range damage, bool stops_it) {
    for (const bool hurts : {infected && global().screening, global().eradicate}) {
        if (!hurts) continue;
        turnintozombie = false;
        take_deadly_hit(damage);
        if (stops_it) projectile.destroy();
    }
}

void Human::meet_snowball(SnowballRecord& snowball) {
    take_deadly_hit({10, 45});
    if (snowball.creates_zombie) create_here(kind::snowzombie);
    snowball.destroy();
}

void Human::take_enemy_bullet(Instance& bullet, Range damage) {
    if (global().peacemode) return;
    bullet.destroy();
    bleed();
    turnintozombie = false;
    human_hp -= random().real(damage);
}

void Human::take_deadly_hit(Range damage) {
    human_hp -= random().real(damage);
    if (human_hp <= 0) perish();
    bleed();
}

// Counts calls: the first splat comes at the 50th, later ones at every 60th.
void Human::bleed_from_bite() {
    if (--createblood_ > 0) return;
    bleed();
    createblood_ = 60;
}

// Health can pass `cap`, as 99 with a cap of 100 becomes 101, so the caller has to clamp it. Only
// the nearest medic can heal, but the result is true even if that one is idle.
bool Human::see_medic(double cap) {
    if (!within(kind::healer, medic_reach)) return false;
    if (human_hp < cap && treating_medic() != nullptr) human_hp += 2;
    return true;
}

const Instance* Human::treating_medic() const {
    if (!within(kind::healer, medic_reach)) return nullptr;
    const auto& medic = nearest(kind::healer)->as<HumanRecord>();
    return medic.healingactivate ? &medic : nullptr;
}

bool Human::sees_nearest(Kind foes, bool last_seen) const {
    const Instance* foe = nearest(foes);
    return foe != nullptr ? line_is_clear(foe->position(), kind::wallPC) : last_seen;
}

// The first test keeps markers from piling up: while one lies within 5, no other is dropped.
void Human::attract_zombies() const {
    if (!within(kind::attackhumansshadow, 5) && nearer_than(kind::zombie, global().aggrorange)) {
        create_here(kind::attackhumansshadow);
    }
}

void Human::mark_for_eradication() const {
    if (global().eradicate && near_hazmat() && !screened()) create_here(kind::attackall);
}

// A zombie in range leaves the flag unspent, so the spin is still due once it has gone.
bool Human::spend_spin(double zombie_range) {
    if (!spinonce || within(kind::zombie, zombie_range)) return false;
    spinonce = false;
    return true;
}

void Human::rise_as(Kind zombie) {
    perish();
    create_here(zombie, layer::ZombieUnits);
}

void Human::fall_as(Kind zombie) {
    if (turnintozombie) {
        rise_as(zombie);
    } else {
        perish();
    }
}

}  // namespace qx::units
