/*
 * Gives two vehicles their traits, their guns and their rule for choosing a target. Their common
 * base draws raiders and lets raider fire hurt them, while the timer of ArmedVehicle calls
 * work_guns. A gun cools once per call, so its rate of fire follows from its cooldown and the
 * gun_period in its traits together.
 */
#include "gui/styles.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"
#include "vehicles/armed_vehicle.h"
#include "vehicles/topics.h"

// The army's armed vehicles.
namespace qx {
namespace {

constexpr Seat tank_crew[] = {{kind::military, 4}};
constexpr Seat apc_crew[] = {{kind::military, 1}};

constexpr ArmedTraits tank_traits{
    {
        .kind = kind::tank,
        .scale = {0.6, 0.65},
        .health = 1000,
        .capacity = 4,
        .seats = tank_crew,
        .looks = {spr_tankbottom, {}, spr_tankbottomdoor, spr_tankbroken, spr_tankfire, spr_tankbare},
    },
    {.start_speed = 0.3, .speed = 0.3, .gun_period = {60}, .turret = spr_tanktop},
};

constexpr ArmedTraits apc_traits{
    {
        .kind = kind::APC,
        .scale = {0.5, 0.55},
        .health = 1000,
        .capacity = 1,
        .seats = apc_crew,
        .looks = {spr_apcbottom, {}, spr_apcbottomdoor, spr_apcbroken, spr_apcfire, spr_apcbare},
        .doors = {.open_delay = 4, .close_delay = 2},
    },
    {.gun_period = {5, 15}, .turret = spr_apctop, .turret_scale = 0.5},
};

class Armour : public ArmedVehicle {
public:
    using ArmedVehicle::ArmedVehicle;

    static void contacts(Contacts& on, const ArmedTraits& row) {
        ArmedVehicle::contacts(on, row);
        suffer_raider_fire(on);
    }

protected:
    void tick() override {
        attract_raiders();
        ArmedVehicle::tick();
    }
};

/// One shell every ten seconds, and only at a halt.
class Tank final : public Armour {
public:
    using Armour::Armour;

    void on_create() override {
        // Counted up for each tank that is created, before the base sets it up.
        ++global().allowtank;
        Armour::on_create();
    }

    void on_draw(Canvas& canvas) const override {
        Armour::on_draw(canvas);
        if (selected == 0 || !intact()) return;
        // Shows how much loading is left, for a selected tank that is still intact.
        canvas.text(to_text(cannon_.cooldown), position() - Vec2{1, 12}, text_style::plain(0.3, 0.3));
    }

private:
    static constexpr double raider_range = 600;
    // Counted in calls of work_guns, not in frames: 10 calls at a gun_period of 60 frames make 600
    // frames between shells.
    static constexpr int loading[] = {10};
    static constexpr Round shell{.kind = kind::tankshell,
                                 .speed = muzzle_speed,
                                 .cooldowns = loading,
                                 .report = turret_report(sd_tankshot, 1, 0.5)};

    void work_guns() override {
        // Cools before the path is tested, so the tank also loads on the move and may fire at its
        // first gun tick after a halt.
        cannon_.cool();
        if (on_path()) return;
        // Raiders come first, and from 600 away, where zombies must be within the default 300. In
        // peace this call returns false and the shell is left for a zombie.
        engage(cannon_, shell, kind::raiderbasic, raider_range);
        engage(cannon_, shell, kind::zombie);
    }

    // Its hatch is in the turret, so the hull always looks shut.
    void draw_hull(Canvas& canvas) const override {
        const SpriteId hull = traits.looks.closed;
        // The shadow is the closed hull's in each case. An intact hull lies along its own heading,
        // a wreck along the angle of the instance.
        draw_part(canvas, intact() ? hull : sprite(), hull, scale(), intact() ? drivingdirection : image_angle());
    }

    // The open hatch changes the picture but not the shadow, which stays that of the ordinary
    // turret.
    void draw_turret(Canvas& canvas) const override {
        draw_part(canvas, open() ? SpriteId(spr_tanktopdoor) : arms.turret, arms.turret, turret_size(), direction());
    }

    // Starts with the full load to wait for, so a new tank cannot fire at once.
    Gun cannon_{.cooldown = loading[0]};
};

/// Two guns that take turns.
class Apc final : public Armour {
public:
    using Armour::Armour;

private:
    static constexpr int first_pauses[] = {4, 2};
    static constexpr int second_pauses[] = {3, 5};
    static constexpr Round rounds[] = {
        {.kind = kind::APCbullet,
         .speed = muzzle_speed,
         .cooldowns = first_pauses,
         .report = turret_report(sd_apcshoot, 0.1, 0.01)},
        {.kind = kind::APCbullet1,
         .speed = muzzle_speed,
         .cooldowns = second_pauses,
         .report = turret_report(sd_apcshoot, 0.05, 0.01)},
    };

    void watch() override {
        // engage passes the opposite of this to the gun as its sound flag, so an Apc out of view
        // fires unheard.
        outside = !in_view();
        Armour::watch();
    }

    void work_guns() override {
        // Both guns cool, also the one that has to wait, so it can be ready by the time its turn
        // comes.
        for (Gun& gun : guns_) gun.cool();
        for (const Kind enemy : {kind::raiderbasic, kind::zombie}) {
            for (const std::size_t gun : {0U, 1U}) {
                // With turn_ at 0, gun 0 fires and turn_ becomes 1, so gun 1 may fire in the same
                // pass and hand the turn back. If the gun whose turn it is cannot fire, the other
                // waits even when it is ready.
                if (gun == turn_ && engage(guns_[gun], rounds[gun], enemy)) turn_ = 1 - gun;
            }
        }
    }

    std::array<Gun, 2> guns_{};
    std::size_t turn_ = 0;
};

}  // namespace

void add_armour(Catalog& catalog) {
    catalog.add<Tank>(tank_traits);
    catalog.add<Apc>(apc_traits);
}

}  // namespace qx
