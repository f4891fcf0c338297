/*
 * Three timers run the turret side by side: one shoots, one reloads and one turns an idle gun.
 * They meet in shared fields: shooting empties `bullets_`, which lets the reload count begin, and
 * a zombie in sight stops the idle turning. Each timer is armed again before any early return, so
 * an empty seat or a pause does not end it.
 */
#include "buildings/emplacements/gun_post.h"
#include "buildings/emplacements/topics.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

constexpr PostTraits mg_traits{.kind = kind::mgturret,
                               .look = spr_mgturret,
                               .scale = 0.4,
                               .health = 30,
                               .soldiers = {kind::military, 1},
                               .exit = {-10, 10, 10, 10}};

constexpr double range = 400;
constexpr int belt = 100;
constexpr int reload_ticks = 15;
constexpr int pauses[] = {1, 2};

/// One gunner with a belt-fed gun that turns all the way round.
class MgTurret final : public GunPost {
public:
    using GunPost::GunPost;

    void on_create() override {
        GunPost::on_create();
        occupied = 1;  // traffic never takes it for an abandoned vehicle
        arm(fire_timer, first_tick);
        arm(reload_timer, first_tick);
        arm(idle_timer, 10);
    }

private:
    // These are slots 0 to 2, clear of slot 11, which the post keeps for its upkeep.
    enum Timer { fire_timer, reload_timer, idle_timer };

    void work(int slot) override {
        switch (slot) {
            case fire_timer: return fire_tick();
            case reload_timer: return reload_tick();
            case idle_timer: return look_around();
            default: break;
        }
    }

    void fire_tick() {
        gun_.cool();
        attract_raiders();
        arm(fire_timer, halved_when_slow(random().real(6, 10)));
        look_for_zombie(*this, lineofsight_);
        if (occupy == 0 || global().pause) return;

        // Zombies come first, so a raider is shot at only if the gun is still ready and a round is
        // left.
        engage(kind::zombie);
        if (!global().peacemode) engage(kind::raiderbasic);
    }

    void engage(Kind enemies) {
        if (bullets_ <= 0 || !gun_.ready()) return;
        const Instance* target = target_in_sight(*this, enemies, range);
        if (target == nullptr) return;
        face(target->position());
        shoot(gun_, round_of(kind::MGbullet, sd_mgturret, pauses), *target);
        --bullets_;
    }

    void reload_tick() {
        arm(reload_timer, halved_when_slow(60));
        // The count runs only while the belt is empty. From 15, the fifteenth tick brings it to 0
        // and refills the belt, which at 60 frames a tick takes up to 900 frames.
        if (bullets_ > 0 || --reload_ > 0) return;
        bullets_ = belt;
        reload_ = reload_ticks;
    }

    void look_around() {
        arm(idle_timer, random().real(200, 1000));
        if (occupy > 0 && !lineofsight_) face(random().angle());
    }

    Gun gun_;
    int bullets_ = belt;
    int reload_ = reload_ticks;  ///< ticks to go, once the belt is empty
    bool lineofsight_ = false;
};

}  // namespace

void add_mg_turret(Catalog& catalog) {
    catalog.add<MgTurret>(mg_traits);
}

}  // namespace qx
