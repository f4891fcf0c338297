/*
 * Runs the Chinook that brings the force into a room, with timers setting the pace. While the
 * unloading timer is armed, each update puts out units: on a mission at once, as it climbs away,
 * and in the camp only after the settling time. In the camp, contact with Frank while it is
 * enabled starts the countdown to the room where a map is chosen. The camp is saved when unloading
 * ends and at every tick of that countdown.
 */
#include "model/boarding.h"
#include "model/sounds.h"
#include "persistence/camp.h"
#include "runtime/world/catalog.h"
#include "thrive/topics.h"
#include "thrive/transport.h"

namespace qx {
namespace {

constexpr Box camp_muster{502, 540, 512, 550};
constexpr int unload_frames = 100;

/// Brings the force into a room. In the camp it then waits to take it out again; on a mission it flies away.
class CampChinook final : public Transport {
public:
    static void contacts(Contacts& on) {
        Transport::contacts(on);
        on(kind::block, &CampChinook::push_aside);
        on(kind::frank, &CampChinook::meet_frank);
    }

    void on_create() override {
        airframe.spin(0);
        // In the camp units come out only once settle has run, so of these 100 frames the updates
        // from the 60th to the 99th unload, which is 40 rounds.
        arm(end_unload, unload_frames);
        arm(settle, 60);
        arm(spin_up, 30);
    }

    void on_timer(int slot) override {
        switch (slot) {
            case end_unload: return finish_unloading();
            case departure: return depart();
            case departure_tick: return prepare_departure();
            case settle: waitamoment = true; return;
            case spin_up: return speed_rotor();
            default: break;
        }
    }

    void on_right_press() override {
        if (enable) arm(end_unload, unload_frames);
    }

    void on_update() override {
        // The armed timer itself is the switch: it is stopped before its handler runs, so the
        // frame in which it fires unloads nothing more.
        if (armed(end_unload)) in_camp() ? unload_in_camp() : drop();
        if (!takeoff) return;
        airframe.climb();
        if (airframe.at_full_height()) move_by({1.5, 0});
    }

private:
    enum Timer { end_unload, departure, departure_tick, settle, spin_up };

    bool in_camp() const { return room() == rm_camp; }

    void unload_in_camp() {
        if (!waitamoment) return;
        progresssave(game());
        put_out_one_of_each(camp_muster);
    }

    void drop() {
        takeoff = true;
        put_out_one_of_each(Box::between(position() + Vec2{-2, 50}, position() + Vec2{2, 80}));
    }

    void put_out_one_of_each(const Box& muster) {
        const auto put_out = [&](Kind unit) { world().create(unit, random().point(muster), layer::Units); };
        occupied = 0;
        for (const BoardingRow& row : boarding_table) {
            // Each call puts out at most one unit per row. With three of one kind and one of
            // another, the first frame brings two units and the next two frames one each.
            if (global().*row.count <= 0) continue;
            put_out(row.kind == kind::civilianmilitia ? random().pick(militia_kinds) : row.kind);
            --(global().*row.count);
        }
        // The check keeps the repeated calls from putting out a second Frank.
        if (!world().exists(kind::frank)) put_out(kind::frank);
    }

    void finish_unloading() const {
        if (in_camp()) thrivesnapshot(game());
    }

    void speed_rotor() {
        // Armed again even before take-off, so the rotor starts to speed up within 15 frames of
        // takeoff being set.
        arm(spin_up, 15);
        if (takeoff && !airframe.spun_up()) airframe.spin(1);
    }

    void meet_frank() {
        constexpr int hint_to_choose_a_map = 5;
        global().tutorialthrive = std::max(global().tutorialthrive, hint_to_choose_a_map);
        if (!enable || !in_camp()) return;
        // Contact can go on for many frames; without this each one would start the countdown
        // afresh. It also stops a right press from unloading again.
        enable = false;
        arm(departure, 300);
        // The ticks fall at 30, 60 and so on up to 300, ten in all. In the last frame the
        // departure is served first, as its slot is lower.
        arm(departure_tick, 30);
        save_boarding_copies(game());
        sound_take_off();
    }

    /// Its last run comes in the frame of the departure, so the camp is saved as it is left.
    void prepare_departure() {
        arm(departure_tick, 30);
        airframe.spin(2);
        thrivesnapshot(game());
    }

    void depart() {
        end_the_stay();
        audio().stop(sd_chinooktakeoff);
        game().go_to(rm_chooseroom);
    }

    bool waitamoment = false;  ///< the camp has had time to be rebuilt from its files
};

}  // namespace

void add_camp_chinook(Catalog& catalog) {
    catalog.add<CampChinook>(kind::chinookexfil);
}

}  // namespace qx
