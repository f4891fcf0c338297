// The pace of a run: how keen the zombies are, where new ones come from, and the slow gain of experience.

#include "model/actor.h"
#include "runtime/world/catalog.h"
#include "thrive/topics.h"

namespace qx {
namespace {

struct Keenness {
    double aggro_range;
    double speed;
};

struct Difficulty {
    Room map;
    Keenness by_day;
    Keenness at_night;  ///< before what the days add
    Keenness per_day;   ///< of the stay on this map, the first included
    int night_limit;    ///< the night raises zombies while there are fewer than this
};

constexpr Difficulty difficulties[] = {
    {rm_camp16, {300, 0.2}, {200, 0.1}, {200, 0.2}, 100},
    {rm_camptown, {400, 0.3}, {200, 0}, {400, 0.3}, 500},
    {rm_camplab, {600, 0.3}, {200, 0}, {600, 0.3}, 1000},
    {rm_campnewhudson, {600, 0.4}, {200, 0}, {600, 0.4}, 1000},
};

/// They come dormant, and cost little until they reach somebody.
constexpr Kind streaming_zombies[] = {kind::zombielower,  kind::zombielower1, kind::zombielower2,
                                      kind::zombielower3, kind::zombielower4, kind::zombielower5};

class ThriveController final : public Actor {
public:
    void on_create() override {
        arm(title_guard, tick_period);
        arm(difficulty_tick, tick_period);
        arm(trickle, 1800);
        global().jacklevel = 0;
        global().pausecamera = false;
        if (global().thrive) global().zombiespeed = 0;
    }

    void on_timer(int slot) override {
        switch (slot) {
            case title_guard: return end_roduza_on_title();
            case difficulty_tick: return set_difficulty();
            case trickle: return grant_experience();
            default: break;
        }
    }

    void on_update() override {
        constexpr int stream_limit = 50;
        if (room() != rm_camp16 || world().count(kind::zombie) >= stream_limit) return;
        global().choosezombie = random().pick(streaming_zombies);
        if (const auto edge = stream_edge()) raise(global().choosezombie, *edge);
    }

private:
    enum Timer { title_guard = 0, difficulty_tick = 2, trickle = 4 };
    static constexpr int tick_period = 30;

    void end_roduza_on_title() {
        arm(title_guard, tick_period);
        if (room() == rm_title) global().thrive = false;
    }

    void set_difficulty() {
        constexpr double top_speed = 1;
        arm(difficulty_tick, tick_period);
        if (room() == rm_camp) harass_camp();
        for (const Difficulty& row : difficulties) {
            if (row.map == room()) harass_mission(row);
        }
        if (global().thrive) global().zombiespeed = std::min(global().zombiespeed, top_speed);
    }

    /// A larger garrison draws more of the dead, by day as by night.
    void harass_camp() const {
        global().zombiespeed = 0.1;
        const int limit = world().count(kind::humanPC) - 2;
        if (world().count(kind::deadrise) < limit && world().count(kind::zombie) < limit) raise_the_dead();
    }

    void harass_mission(const Difficulty& row) const {
        Globals& state = global();
        if (!state.night) {
            state.aggrorange = row.by_day.aggro_range;
            state.zombiespeed = row.by_day.speed;
            return;
        }
        state.aggrorange = row.at_night.aggro_range + row.per_day.aggro_range * state.dayscount;
        state.zombiespeed = snapped(row.at_night.speed + row.per_day.speed * state.dayscount);
        if (world().count(kind::zombie) < row.night_limit) raise_the_dead();
    }

    void raise_the_dead() const {
        raise(kind::deadrise, ground());
        raise(kind::zombienightfeederthrive, ground());
    }

    void raise(Kind dead, const Box& where) const { world().create(dead, random().point(where), layer::Spawners); }

    Box ground() const { return world().area().grown(-10); }

    /// The line along which the zombies of The Park come in.
    std::optional<Box> stream_edge() const {
        const Box along = ground();
        const Box rim = world().area().grown(-5);
        switch (global().side) {
            case 1: return Box{along.left, rim.top, along.right, rim.top};
            case 2: return Box{along.left, rim.bottom, along.right, rim.bottom};
            case 3: return Box{rim.left, along.top, rim.left, along.bottom};
            case 4: return Box{rim.right, along.top, rim.right, along.bottom};
            default: return std::nullopt;
        }
    }

    /// About every thirty seconds, whatever the frame rate.
    void grant_experience() {
        arm(trickle, slow() ? 900 : fps() <= 55 ? 1400 : 1800);
        if (global().thrive) ++global().zombiepoints;
    }
};

/// Marks the second, fourth and sixth day of a stay, and from the first of them frees the camera of Frank.
class Objectives final : public Actor {
public:
    void on_create() override { arm(day_check, period); }

    void on_timer(int /*slot*/) override {
        constexpr int last_day = 6;
        if (global().dayscount < last_day) arm(day_check, period);
        if (global().dayscount != everyfivelevels) return;
        world().create(kind::thrivecameraadjust, random().point(world().area()), layer::Units);
        global().pausecamera = true;
        everyfivelevels += 2;
    }

private:
    enum Timer { day_check };
    static constexpr int period = 300;

    int everyfivelevels = 2;  ///< the next day to mark
};

}  // namespace

void add_thrive_controllers(Catalog& catalog) {
    catalog.add<ThriveController>(kind::thriveModule);
    catalog.add<Objectives>(kind::gameplayobjectivesthrive);
}

}  // namespace qx
