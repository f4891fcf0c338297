/*
 * Runs the Jailer, a shambler that takes orders as the heroes do. Presses and taps go to his
 * Command, which each update keeps at the current pace. Timers turn his picture, check for arrival
 * and death, raise the dead and swap his sprite with the zoom.
 */
#include "heroes/hero.h"
#include "heroes/topics.h"
#include "model/footing.h"
#include "model/remove_tool.h"
#include "model/sprites.h"
#include "runtime/world/catalog.h"
#include "zombies/shambler.h"

namespace qx::units {
namespace {

constexpr double full_health = 800;

constexpr CommandTraits jailer_command =
    varied(hero_command(colour::red), [](CommandTraits& command) { command.arrives_within = 6; });

/// The zombies' hero. He is hurt as they are, but has no will of his own: he walks where the player sends him.
class Jailer : public Shambler {
public:
    Jailer() { set_look(spr_Jailer); }

    static void contacts(Contacts& on) {
        Shambler::contacts(on);
        on(kind::block, &Jailer::slide_off);
    }

    // Shambler's own version is not called, so health, scale and timers are all set here. The loop
    // passes over each slot, and period_of() gives an empty period to those he has no use for.
    void on_create() override {
        zombie_health = full_health;
        set_scale(0.4);
        set_image_speed(0);
        face(random().angle());
        command_.start();
        for (int slot = 0; slot < timer_slots; ++slot) period_of(slot).start(*this, slot);
    }

    // The slot is rearmed before its work is done. The selection timer gets an empty period, as
    // period_of() does not list it.
    void on_timer(int slot) override {
        period_of(slot).rearm(*this, slot);
        switch (slot) {
            case bearing_timer: return bearing_tick();
            case upkeep_timer: return upkeep_tick();
            case Command::select_timer: return command_.select();
            case grave_timer: return raise_the_dead();
            case view_timer: return view_tick();
            default: return;
        }
    }

    void on_update() override { command_.keep_pace(path_pace(global())); }

    void on_press() override {
        if (command_.press()) remove_by_tool(*this);
    }

    // His legs start moving only if an order was taken and he is not patrolling; upkeep_tick()
    // stops them on arrival.
    void on_tap() override {
        if (command_.take_order() && !patrolling_) set_image_speed(spr_Jailer.speed);
    }

    void on_draw(Canvas& canvas) const override {
        command_.draw_name(canvas);
        draw_self(canvas);
        if (!selected) return;
        draw_militia_radius(canvas, *this);
        // The bar is 2 long at full health and 1 at 400.
        command_.draw_selection(canvas, 2 * zombie_health / full_health);
    }

private:
    enum Timer { bearing_timer, upkeep_timer, grave_timer = 6, view_timer = 11 };

    static constexpr Period period_of(int slot) {
        switch (slot) {
            case bearing_timer: return every(15);
            case upkeep_timer: return hero_timers.upkeep;
            case grave_timer: return every(60).halved_when_slow();
            case view_timer: return hero_timers.view;
            default: return {};
        }
    }

    void bearing_tick() {
        halt_in_pause();
        set_image_angle(direction());
    }

    // Death is noticed here, at the next upkeep tick and not at the blow itself. At zero health or
    // less, an ordinary zombie takes his place, a little way off.
    void upkeep_tick() {
        if (command_.note_arrival()) set_image_speed(0);
        set_speed(0);
        command_.take_name();
        if (zombie_health > 0) return;
        destroy();
        world().create(kind::zombie, position() + random().offset(10), layer::ZombieUnits);
    }

    // The flag is not lowered here, so each tick raises another while it stays up.
    void raise_the_dead() const {
        if (global().raisedead) world().create(kind::deadrise, position() + random().offset(60), layer::Blood);
    }

    // If he is on fire, or the zoom test fails, the present sprite is left alone.
    void view_tick() {
        if (global().zoomed_out()) {
            set_sprite(spr_herojailer, 0);
        } else if (!onfire && below(global().zoom_level, global().zoomlevel)) {
            set_sprite(spr_Jailer);
        }
    }

    void slide_off(Instance& block) { edge_away(*this, block); }

    bool patrolling_ = false;
    bool stophere_ = false;
    // Must stay below the two flags it is built from, since members are initialised in the order
    // of their declaration.
    Command command_{*this, jailer_command, patrolling_, stophere_};
};

}  // namespace
}  // namespace qx::units

void qx::add_jailer(Catalog& catalog) {
    catalog.add<units::Jailer>(kind::jailer);
}
