/*
 * Runs an evacuation as a chain of timers. A new mark creates a helicopter off the left side at
 * its own height, and touching a mark halts that helicopter, which then sinks and lets its rotor
 * run down. A right press starts the rotor again, civilians board by contact meanwhile, and it
 * then climbs and leaves on the right. `flying` and `engage` decide what contacts may do in each
 * phase, so their order of change matters.
 */
#include "gui/styles.h"
#include "model/footing.h"
#include "model/helicopter_record.h"
#include "model/remove_tool.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"
#include "vehicles/markers.h"
#include "vehicles/topics.h"
#include "vehicles/vehicle.h"

// The evacuation: the mark that the player places, the helicopter that it calls, and what may be left of that.
namespace qx {
namespace {

class LandingMark final : public Actor {
public:
    LandingMark() { set_look(spr_helistop); }

    static void contacts(Contacts& on) { on(kind::explosionnuke, &Instance::destroy); }

    void on_create() override {
        // The shared y is what lets a helicopter that flies level meet this mark.
        world().create(kind::helicopter, {-200, position().y}, layer::Aircraft);
        arm(twin_check, 30);
        arm(expiry, 2 * world().area().width());
    }

    void on_timer(int slot) override {
        // The check for a twin repeats every 10 ticks, since another mark may be placed close by
        // later on.
        if (slot == expiry || nearer_than(kind::helistop, 10)) return destroy();
        arm(twin_check, 10);
    }

    void on_outside_room() override { destroy(); }

private:
    enum Timer { twin_check, expiry };
};

/// It crosses the map from left to right, and on the way lands once, on the first mark that it touches.
class Helicopter final : public HelicopterRecord {
public:
    Helicopter() { set_look(spr_helicopter); }

    static void contacts(Contacts& on) {
        on(kind::helistop, &Helicopter::reach_mark);
        on(kind::civilian, &Helicopter::meet_civilian);
        on(kind::zombie, &Helicopter::meet_zombie);
        on(kind::wallPC, &Helicopter::shove_wall);
        on(kind::explosionnuke, &Helicopter::crash);
    }

    void on_create() override {
        spin(full_rotor);
        set_speed(air_speed);
        arm(rotor_sound, 30);
        if (placed_on_water(*this)) destroy();
    }

    void on_timer(int slot) override {
        switch (slot) {
            case descent: return descend();
            case rotor_stop: return slow_rotor();
            case spin_up: return speed_rotor();
            case ascent: return climb();
            case departure: return set_speed(air_speed);
            // Arming itself again keeps the sound going until `slow_rotor` stops this timer;
            // `climb` starts it anew.
            case rotor_sound: arm(rotor_sound, 20); return audio().play(SD_helicopter);
            default: break;
        }
    }

    void on_right_press() override {
        // Only a rotor at rest can be started, as `slow_rotor` clears `flying` at the very end.
        // Setting it at once makes further presses harmless to the running timers.
        if (flying) return;
        flying = true;
        arm(spin_up, 30);
    }

    // It starts outside the room too, but on the left.
    void on_outside_room() override {
        if (position().x > world().area().right) destroy();
    }

    void on_draw(Canvas& canvas) const override {
        // The offset shows the height: the shadow closes in as `shadow_` falls from 60 to 10.
        canvas.sprite(sprite(), position() - Vec2{1, 1} * shadow_,
                      {.frame = image_index(), .colour = colour::black, .alpha = 0.5});
        if (!flying) canvas.text("Double Tap to Lift off", position() - Vec2{25, 40}, text_style::plain(0.4, 0.4));
        draw_self(canvas);
    }

private:
    enum Timer { descent, rotor_stop, spin_up, ascent, departure, rotor_sound = 6 };

    static constexpr double air_speed = 2;
    static constexpr double full_rotor = 3;
    static constexpr double rotor_step = 0.2;
    static constexpr int shadow_aloft = 60;
    static constexpr int shadow_on_ground = 10;
    static constexpr int seats = 100;

    // The tests against 0 and `full_rotor` need steps of 0.2 to add up evenly: fifteen of them
    // lead from 3 to 0.
    void spin(double change) {
        rotor_ = snapped(rotor_ + change);
        set_image_speed(rotor_);
    }

    void reach_mark(Instance& mark) {
        if (cantland_) return;
        // This is not reset after take-off, so later marks are passed over and stay in place.
        cantland_ = true;
        mark.destroy();
        set_speed(0);
        arm(descent, 2);
    }

    // Takes 50 steps, 2 ticks apart, which bring the shadow from 60 to 10 and the scale down by
    // 0.1. Each step sets `rotor_stop` back to 30, so the rotor starts to slow only 30 ticks after
    // the last one.
    void descend() {
        if (--shadow_ > shadow_on_ground) arm(descent, 2);
        set_scale(scale().x - 0.002);
        arm(rotor_stop, 30);
        if (helicopterhp_ > 0) draw_raider_fire(*this);
    }

    void slow_rotor() {
        stop(rotor_sound);
        spin(-rotor_step);
        if (rotor_ > 0) return arm(rotor_stop, 10);

        // From here on zombies do damage, walls are shoved aside and a right press is heard.
        flying = false;
        for (int guard = 0; guard < 2; ++guard) {
            world().create(kind::heliguard, position() + Vec2{random().real(-10, 10), 20}, layer::Units);
        }
    }

    // Boarding is open for as long as the rotor takes to come up to speed.
    void speed_rotor() {
        spin(rotor_step);
        // With steps of 0.2 from 0, the first 14 calls hold boarding open and the fifteenth closes
        // it, 14 * 60 = 840 ticks after the first.
        engage = rotor_ < full_rotor;
        if (engage) return arm(spin_up, 60);
        arm(ascent, 1);
    }

    void climb() {
        if (++shadow_ < shadow_aloft) return arm(ascent, 2);
        arm(rotor_sound, 1);
        arm(departure, 1);
    }

    void meet_civilian(Instance& civilian) {
        if (!engage) return;
        // A full helicopter halts the civilian instead of taking him. Those who board count as
        // saved at once, not when the helicopter leaves.
        if (cargomax_ >= seats) return civilian.end_path();
        civilian.destroy();
        ++cargomax_;
        ++global().savedcivilian;
    }

    void meet_zombie(Instance& zombie) {
        if (flying) return;
        // Putting the zombie back where it was keeps it out of the hull. Each contact costs 0.1,
        // so 1000 points last for 10,000 contacts.
        zombie.move_to(zombie.previous_position());
        helicopterhp_ -= 0.1;
        if (at_most(helicopterhp_, 0)) crash();
    }

    void shove_wall(Instance& wall) {
        if (!flying) shove(*this, wall);
    }

    // Reached through lost health on the ground, or through a nuclear blast in any phase.
    void crash() {
        destroy();
        create_here(kind::helicopterbroken, layer::Aircraft);
    }

    double helicopterhp_ = 1000;
    int cargomax_ = 0;  ///< civilians aboard
    bool cantland_ = false;
    double rotor_ = 0;
    int shadow_ = shadow_aloft;  ///< how far off its shadow lies, on both axes
};

class HelicopterWreck final : public Actor {
public:
    HelicopterWreck() { set_look(spr_helicopterbroken); }

    void on_create() override { set_scale(0.39); }

    void on_press() override { remove_by_tool(*this); }

    void on_draw(Canvas& canvas) const override {
        canvas.sprite(sprite(), position() - Vec2{5, 5}, {.scale = scale(), .colour = colour::black, .alpha = 0.5});
        draw_self(canvas);
    }
};

}  // namespace

void add_helicopter(Catalog& catalog) {
    catalog.add<LandingMark>(kind::helistop);
    catalog.add<Helicopter>(kind::helicopter);
    catalog.add<HelicopterWreck>(kind::helicopterbroken);
}

}  // namespace qx
