/*
 * Runs a gun without a crew on four timers: one looks for zombies, fires and reloads, one checks
 * health, one turns the idle gun about, and one notes whether it is in view. The firing timer
 * keeps `lineofsight_` up to date, and between its ticks the update uses that to follow the
 * nearest zombie. Claws and blasts wear down two separate counts, and either can end the turret.
 */
#include "buildings/emplacements/topics.h"
#include "model/remove_tool.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"
#include "units/common/unit_traits.h"
#include "vehicles/gun.h"
#include "vehicles/markers.h"

namespace qx {
namespace {

constexpr double range = 200;
constexpr int magazine = 200;
constexpr double reload_ticks = 100;
constexpr int no_pause[] = {1};
// The speed is worked out from the current factor: 6 at a factor of 1, 12 at 2.
constexpr Round turret_round{.kind = kind::turretshots,
                             .speed = [](const Globals& global) { return 6 * global.delta_factor; },
                             .cooldowns = no_pause,
                             .report = {.sound = sd_revolver, .sets_gain_outside = false}};

/// A gun that needs no crew. It counts as one of the player's people, so zombies stop at it and claw it down.
class AutoTurret final : public units::Human {
public:
    AutoTurret() { set_look(spr_turrettier2); }

    static void contacts(Contacts& on) {
        player_side_contacts(on);
        for (const Kind harmless : units::friendly_bullets) on.ignore(harmless);
        for (const Kind harmless : {kind::riflemilitaryhazmat, kind::pistolraider, kind::rifleraider, kind::flame}) {
            on.ignore(harmless);
        }
        on(kind::zombie, &AutoTurret::take_claw);
        on(kind::explosionnuke, &AutoTurret::take_blast);
    }

    void on_create() override {
        human_hp = 300;
        set_direction(random().angle());
        // All start after one tick, so sight and view are known early; each then sets its own
        // period.
        for (const int slot : {fire_timer, upkeep_timer, idle_timer, view_timer}) arm(slot, 1);
    }

    void on_timer(int slot) override {
        switch (slot) {
            case fire_timer: return fire_tick();
            case upkeep_timer: return upkeep();
            case idle_timer: return look_around();
            // The answer is kept, so that drawing and firing need not test the view each time.
            case view_timer: outside_ = !in_view(); return arm(view_timer, 60 * global().delta_factor);
            default: break;
        }
    }

    void on_press() override {
        global().spawn = 0;
        remove_by_tool(*this);
    }

    void on_update() override {
        // Without a line of sight the search for the nearest zombie is skipped.
        if (const Instance* zombie = lineofsight_ ? nearest(kind::zombie) : nullptr) head_for(zombie->position());
    }

    void on_draw(Canvas& canvas) const override {
        constexpr Vec2 size{0.7, 0.7};
        if (outside_ || global().zoomed_out()) return;
        canvas.sprite(spr_turrettier2, position(), {.scale = size});
        canvas.sprite(spr_turrettier2top, position(), {.scale = size, .angle = direction()});
    }

private:
    enum Timer { fire_timer, upkeep_timer, idle_timer, view_timer = 10 };

    void fire_tick() {
        arm(fire_timer, halved_when_slow(5));
        look_for_zombie(*this, lineofsight_);
        // A pause holds back the shot alone; cooling and reloading below go on.
        if (!global().pause && lineofsight_ && bullets_ > 0 && gun_.ready()) shoot();
        gun_.cool(global().delta_factor);

        // Starts in the same tick as the last shot. At a factor of 1 the 100 is reached after 100
        // firing ticks, and the next shot can come one tick later.
        if (bullets_ <= 0) reload_ += global().delta_factor;
        // A gun with bullets left ends here as well, as its `reload_` is 0.
        if (below(reload_, reload_ticks)) return;
        bullets_ = magazine;
        reload_ = 0;
    }

    void shoot() {
        const Instance* target = target_within(*this, kind::zombie, range);
        // A zombie may be in sight but further off than 200. The bullet is taken only after this
        // test, so none is lost.
        if (target == nullptr) return;
        --bullets_;
        face(target->position());
        gun_.fire(*this, turret_round, *target, !outside_);
    }

    void upkeep() {
        constexpr double zombie_notice = 600;
        arm(upkeep_timer, 30);
        // Claws only lower the number; the turret falls here, up to 30 ticks later.
        if (human_hp <= 0) return destroy();
        if (nearer_than(kind::zombie, zombie_notice)) keep_marker(*this, kind::attackhumansshadow);
    }

    void look_around() {
        constexpr double calm = 300;
        arm(idle_timer, random().real(100, 600) * global().delta_factor);
        // The timer is already set again, so a turret that stays still now gets another chance in
        // its next turn.
        if (global().pause || within(kind::raiderbasic, calm) || within(kind::zombie, calm)) return;
        set_direction(random().angle());
    }

    void take_claw() {
        if (!global().pause) --human_hp;
    }

    void take_blast() {
        // Counts down before it compares: from 100, the 99th contact leaves 1 and the turret
        // stands, the 100th destroys it.
        if (--human_hpexplode_ >= 1) return;
        destroy();
        bleed();
    }

    Gun gun_;
    int bullets_ = magazine;
    double reload_ = 0;
    int human_hpexplode_ = 100;  ///< frames of blast that it can still take
    bool lineofsight_ = false;
    bool outside_ = false;
};

}  // namespace

void add_auto_turret(Catalog& catalog) {
    catalog.add<AutoTurret>(kind::turretthriveteir2);
}

}  // namespace qx
