/*
 * Drives the game by taps, keys and passing frames, and reports whether each trip came off. The
 * trips are layered: fetch picks a target that can be reached, send walks a unit to it with
 * repeated taps, look_at pans the camera to the walker, and hold_out lets the frames pass. Waiting
 * through hold_out keeps Frank and the ward mended, whereas a plain run does not.
 */
#include "thrive/player.h"

#include <stdexcept>

#include "persistence/camp.h"
#include "runtime/paths/path_grid.h"
#include "units/common/unit.h"

namespace qx {
namespace {

constexpr int unloading = 110;
/// With the camera on a unit, a tap so far from him is clear of the HUD.
constexpr double stride = 45;

// Walks a throwaway route, so the caller's path is copied and stays whole.
Vec2 point_along(Path way, double length) {
    Route route(std::move(way), PathEnd::stop);
    route.advance(length);
    return route.position();
}

// Accepts null, since hold_out passes on whatever its lookups found.
void mend(Instance* unit) {
    if (unit == nullptr) return;
    unit->as<HumanRecord>().human_hp = 1000;
    unit->stop(units::Unit::turn_timer);
}

}  // namespace

// The system and the saves have to be in place before start(), so that the game finds them as it
// boots.
Player::Player(const MemoryFiles::Contents& saves, std::uint64_t seed, System system) : Scene(seed) {
    host.system_kind = system;
    files = saves;
    start();
}

// Lets the game write the save itself: a throwaway player is given the credits, progresssave
// stores them, and that player's files are handed out.
MemoryFiles::Contents Player::savings(double material) {
    Player saver;
    saver.global.credits = material;
    progresssave(saver.game);
    return saver.saves();
}

// Throws where there is no Frank; code that must also work without him, such as hold_out, asks
// first() instead.
Instance& Player::frank() const {
    if (count(kind::frank) == 0) throw std::logic_error("there is no Frank in " + std::string(game.room().name));
    return *first(kind::frank);
}

void Player::press(Kind button) {
    tap(anchor(button));
    hold_out(15);
}

// Looks before each frame, so it stops as soon as the room has changed. With a limit of 0 it only
// reports on the current room.
bool Player::arrives_in(Room room, int limit) {
    for (; limit > 0 && game.room() != room; --limit) hold_out(1);
    return game.room() == room;
}

void Player::enter_camp() {
    click(kind::titleplaythrivebutton);
    run(unloading);
}

bool Player::fly_to(Kind card, Room map) {
    if (!fetch(kind::chinookexfil) || !arrives_in(rm_chooseroom, 300)) return false;
    click(card);
    if (!arrives_in(map, 10)) return false;
    hold_out(unloading);
    return true;
}

bool Player::fly_home() {
    const Room map = game.room();
    if (!fetch(kind::chinookexfileave)) return false;
    // His fall leads to the camp as well, but sooner.
    hold_out(550);
    // A room change within those 550 frames counts as his fall, one in the 60 after them as the
    // flight.
    if (game.room() != map || !arrives_in(rm_camp, 60)) return false;
    run(unloading);
    return true;
}

// Closes the horizontal gap first, then the vertical one: for a gap of (30, -50) it presses d
// until x is within 10, then w. Needs Frank in the room.
void Player::look_at(Vec2 point) {
    constexpr double near_enough = 10;
    for (int presses = 0; presses < 1000; ++presses) {
        hold_out(1);
        if (!frank().as<HumanRecord>().stopfollowingcamera) {
            if (!global.pausecamera) return;
            // From the second day it follows him no more, but is still locked.
            for (const Kind button : {kind::bringupGUI, kind::locatehero, kind::bringupGUI}) press(button);
        }
        const Vec2 gap = point - game.camera.view().centre();
        if (std::abs(gap.x) > near_enough) {
            key(gap.x < 0 ? Key::a : Key::d);
        } else if (std::abs(gap.y) > near_enough) {
            key(gap.y < 0 ? Key::w : Key::s);
        } else {
            return;
        }
    }
    throw std::logic_error("the keys do not move the camera");
}

bool Player::send(Ref walker, Ref goal) {
    for (int turns = 0; turns < 2000; ++turns) {
        const Instance* unit = game.world.find(walker);
        const Instance* target = game.world.find(goal);
        if (unit == nullptr || target == nullptr || unit->touches(*target)) return true;
        // look_at stops within 10 on each axis, so at most about 14.1 away. That is below 20, so
        // the next turn goes on to select or tap instead of panning again.
        if (distance(unit->position(), game.camera.view().centre()) > 20) {
            look_at(unit->position());
        } else if (!unit->selected) {
            // Also on the way, since a tap that lands on somebody else selects them instead.
            tap_room(unit->position());
            hold_out(10);
        } else if (const auto way = way_to(*unit, *target)) {
            tap_room(point_along(*way, stride));
            hold_out(20);
        } else {
            return false;
        }
    }
    return false;
}

// Compares distances before planning, because way_to may try 15 plans for each candidate. A nearer
// one without a way is passed over.
const Instance* Player::within_reach(Kind group) const {
    const Instance* nearest = nullptr;
    for (const Instance& each : game.world.all(group)) {
        const bool nearer = nearest == nullptr || frank().distance_to(each) < frank().distance_to(*nearest);
        if (nearer && way_to(frank(), each)) nearest = &each;
    }
    return nearest;
}

bool Player::fetch(Kind group) {
    const Instance* goal = within_reach(group);
    return goal != nullptr && send(frank().ref(), goal->ref());
}

void Player::hold_out(int frames) {
    while (frames-- > 0) {
        Instance* hero = first(kind::frank);
        mend(hero);
        mend(game.world.find(ward));
        if (hero != nullptr && hero->within(kind::zombie, 20)) {
            key(game.random.pick({Key::digit1, Key::digit2, Key::digit3}));
        } else {
            run();
        }
    }
}

// Tries the centre of the box first and returns the first way found, not the shortest. For a box
// 40 by 20 at (100, 100) the spots begin (120, 110), (120, 100), (120, 120), (110, 110).
std::optional<Path> Player::way_to(const Instance& walker, const Instance& goal) const {
    const Box box = goal.bounds();
    for (const double across : {0.5, 0.25, 0.75, 0.0, 1.0}) {
        for (const double down : {0.5, 0.0, 1.0}) {
            const Vec2 spot = box.top_left() + Vec2{box.width() * across, box.height() * down};
            if (auto way = global.people_grid->plan(walker.position(), spot)) return way;
        }
    }
    return std::nullopt;
}

}  // namespace qx
