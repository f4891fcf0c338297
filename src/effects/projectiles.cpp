// Bullets, shells and rockets. They only fly: what they strike takes the damage and decides whether they are spent.

#include "effects/topics.h"
#include "model/actor.h"
#include "model/sprites.h"
#include "model/vehicle_record.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

using SpeedRule = double (*)(const Actor& bullet);

/// One of the map's bullet speeds, in step with the clock.
template <double MapGlobals::*Speed>
double setting(const Actor& bullet) {
    // The pointer to member is a template argument, so each setting becomes a plain function whose
    // address fits SpeedRule, and the value is read anew on each call.
    return bullet.global().*Speed * bullet.global().delta_factor;
}

constexpr SpeedRule rifle_speed = setting<&MapGlobals::ARspeed>;
constexpr SpeedRule pistol_speed = setting<&MapGlobals::pistolspeed>;
constexpr SpeedRule sniper_speed = setting<&MapGlobals::sniperspeed>;
constexpr SpeedRule smg_speed = setting<&MapGlobals::smgspeed>;

double marksman_speed(const Actor& bullet) {
    // Only the rifle speed scales with the clock; the 1 is added afterwards and stays whole at any
    // delta_factor.
    return rifle_speed(bullet) + 1;
}

double raider_marksman_speed(const Actor& bullet) {
    return bullet.global().ARspeed + 0.1 * bullet.global().delta_factor;
}

double fat_shot_speed(const Actor& bullet) {
    return 2 * bullet.global().delta_factor;
}

double pellet_speed(const Actor& bullet) {
    // Bullet asks for its speed in every frame, so a pellet draws a new one each time and surges
    // and lags in flight rather than keeping one pace.
    return bullet.random().real(1.5, 4.5) * bullet.global().delta_factor;
}

double storm_speed(const Actor& bullet) {
    return bullet.random().real(2.5, 3.5) * bullet.global().delta_factor;
}

// How long a projectile flies. With less_frame_factor set, delta_factor comes off the count: {120}
// at a delta_factor of 1 expires after 119, whereas exactly(120) keeps all 120.
struct Life {
    int frames = 100;
    bool less_frame_factor = true;
};

constexpr Life exactly(int frames) {
    return {frames, false};
}

struct ProjectileTraits {
    Kind kind;
    SpriteId look;
    // Rows built as Bullet must set this, because its update calls the rule without a null test.
    SpeedRule speed = nullptr;  ///< none keeps what the shooter gave it
    Life life{};
    Vec2 extra_size{};  ///< added to the bullet scale
    bool smokes = false;
    bool shows_from_afar = false;
};

class Projectile : public Actor {
public:
    explicit Projectile(const ProjectileTraits& traits) : traits_(traits) { set_look(traits.look); }

    void on_create() override {
        set_scale(Vec2{global().bulletsizeX, global().bulletsizeY} + traits_.extra_size);
        // Settled once at creation; nothing in these classes revisits it when the zoom changes in
        // flight.
        visible = traits_.shows_from_afar || !above(global().zoom_level, 1);
        arm(expire, traits_.life.frames - (traits_.life.less_frame_factor ? global().delta_factor : 0));
        if (traits_.smokes) arm(trail, 1);
    }

    void on_timer(int slot) override {
        if (slot == expire) return destroy();
        // The slot can only be trail here. Arming it again keeps one puff coming per tick until
        // expire destroys the projectile.
        arm(trail, 1);
        // Whole-number offsets within one unit on each axis keep the trail from forming a ruled
        // line.
        const Vec2 jitter{static_cast<double>(random().integer(-1, 1)), static_cast<double>(random().integer(-1, 1))};
        world().create(kind::bulletsmoke, position() + jitter);
    }

protected:
    const ProjectileTraits& traits_;

private:
    enum Timer { expire, trail };
};

/// A projectile that sets its own speed in every frame.
class Bullet : public Projectile {
public:
    using Projectile::Projectile;

    // Overrides whatever speed the shooter gave, and lets a change of delta_factor reach rounds
    // already in flight.
    void on_update() override { set_speed(traits_.speed(*this)); }
};

class StormPellet : public Bullet {
public:
    using Bullet::Bullet;

    void on_update() override {
        Bullet::on_update();
        // The picture is turned to the direction of travel each frame, so it follows a change of
        // course.
        set_image_angle(direction());
    }
};

/// Dwindles as it falls from a Chinook in the air.
class DoorGunBullet : public Bullet {
public:
    using Bullet::Bullet;

    void on_update() override {
        Bullet::on_update();
        // Looked up again each frame, so no pointer is kept to a helicopter that may be gone;
        // without one, or once it has landed, the size holds.
        const auto* chinook = world().first<VehicleRecord>(kind::chinook);
        if (chinook != nullptr && !chinook->land) set_scale(scale() - Vec2{0.001, 0.001});
    }
};

/// Zoey's round gathers speed, and wears out on the zombies that it pierces.
class PiercingBullet : public Projectile {
public:
    using Projectile::Projectile;

    static void contacts(Contacts& on) { on(kind::zombie, &PiercingBullet::pierce); }

    void on_update() override {
        // Uses the gain before raising it: the first frame adds nothing, and the twenty-first adds
        // 1.0 times delta_factor. The base sniperspeed is taken unscaled.
        set_speed(global().sniperspeed + bulletspeed * global().delta_factor);
        bulletspeed += 0.05;
    }

private:
    static constexpr int most_contacts = 30;

    void pierce() {
        // Counts contacts, not different zombies. The increment comes first, so thirty contacts
        // leave the round flying and the thirty-first destroys it.
        if (++penetrate > most_contacts) destroy();
    }

    double bulletspeed = 0;
    int penetrate = 0;
};

constexpr ProjectileTraits bullets[] = {
    {.kind = kind::riflemilitary, .look = spr_riflemilitary, .speed = rifle_speed},
    {.kind = kind::riflemilitarybig, .look = spr_riflemilitarybig, .speed = marksman_speed},
    {.kind = kind::shotguncop, .look = spr_shotguncop, .speed = pellet_speed, .life = {120}},
    {.kind = kind::snipermilitary, .look = spr_snipermilitary, .speed = sniper_speed, .life = {120}, .smokes = true},
    {.kind = kind::submachine, .look = spr_submachine, .speed = smg_speed, .life = {80}},
    {.kind = kind::turretshots, .look = spr_turretshots, .speed = pistol_speed, .life = {80}},
    {.kind = kind::zoeyfatshot, .look = spr_zoeyfatshot, .speed = fat_shot_speed, .life = {480}, .smokes = true},
    {.kind = kind::rifleraider, .look = spr_rifleraider, .speed = rifle_speed, .life = {80}},
    {.kind = kind::pistolraider, .look = spr_pistolraider, .speed = pistol_speed, .life = {80}},
    {.kind = kind::semiautorifleraider,
     .look = spr_semiautorifleraider,
     .speed = raider_marksman_speed,
     .life = {80},
     .extra_size = {0.2, 0}},
    {.kind = kind::raidervanbullet, .look = spr_raidervanbullet, .speed = rifle_speed, .extra_size = {0.05, 0.1}},
};

// These have no speed rule and so must be registered as plain Projectile, which never calls one;
// as Bullet they would call a null pointer.
constexpr ProjectileTraits coasting[] = {
    {.kind = kind::pistolcop, .look = spr_pistolcop},
    {.kind = kind::APCbullet, .look = spr_APCbullet},
    {.kind = kind::APCbullet1, .look = spr_APCbullet1},
    {.kind = kind::MGbullet, .look = spr_MGbullet},
    {.kind = kind::riflemilitaryhazmat, .look = spr_riflemilitaryhazmat},
    {.kind = kind::riflemilitarytower, .look = spr_riflemilitarytower},
    {.kind = kind::riflemilitarynopoints, .look = spr_riflemilitarynopoints},
    {.kind = kind::riflemilitarythrive, .look = spr_riflemilitarythrive},
    {.kind = kind::snipermilitarynopoints, .look = spr_snipermilitarynopoints},
    {.kind = kind::smgraider, .look = spr_smgraider},
    {.kind = kind::tankshell, .look = spr_tankshell, .life = exactly(200), .smokes = true, .shows_from_afar = true},
    {.kind = kind::rpgrocket,
     .look = spr_rpgrocket,
     .life = exactly(200),
     .extra_size = {0.3, 0.3},
     .smokes = true,
     .shows_from_afar = true},
};

}  // namespace

// The table a row sits in chooses its class: bullets reset their speed each frame, coasting rounds
// leave it alone.
void add_projectiles(Catalog& catalog) {
    for (const auto& traits : bullets) catalog.add<Bullet>(traits);
    for (const auto& traits : coasting) catalog.add<Projectile>(traits);
    catalog.add<StormPellet>(ProjectileTraits{
        .kind = kind::bulletstormbullet, .look = spr_bulletstormbullet, .speed = storm_speed, .life = exactly(120)});
    catalog.add<DoorGunBullet>(
        ProjectileTraits{.kind = kind::riflechinook, .look = spr_riflechinook, .speed = rifle_speed});
    catalog.add<PiercingBullet>(
        ProjectileTraits{.kind = kind::sniperzoey, .look = spr_sniperzoey, .life = {120}, .smokes = true});
}

}  // namespace qx
