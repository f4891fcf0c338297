#include "thrive/player.h"

#include <stdexcept>

#include "gui/gui_button.h"
#include "model/human_record.h"
#include "persistence/camp.h"
#include "runtime/path_grid.h"

namespace qx {
namespace {

constexpr int unloading = 110;
/// With the camera on Frank, a tap so far from him is clear of the HUD.
constexpr double stride = 45;

Vec2 point_along(Path way, double length) {
    Route route(std::move(way), PathEnd::stop);
    route.advance(length);
    return route.position();
}

}  // namespace

Player::Player(const MemoryFiles::Contents& saves, std::uint64_t seed) : Scene(seed) {
    host.memory.contents = saves;
    game.start();
    arrives_in(rm_title, 100);
}

MemoryFiles::Contents Player::savings(double material) {
    Player saver;
    saver.global.credits = material;
    progresssave(saver.game);
    return saver.saves();
}

Instance& Player::frank() const {
    if (count(kind::frank) == 0) throw std::logic_error("there is no Frank in " + std::string(game.room().name));
    return *first(kind::frank);
}

void Player::press(Kind button) {
    tap(first<GuiButton>(button)->anchor());
    run(15);
}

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
    if (game.room() != map || !arrives_in(rm_camp, 60)) return false;
    run(unloading);
    return true;
}

bool Player::walk_to(Ref goal) {
    follow_frank();
    for (int taps = 0; taps < 2000; ++taps) {
        const Instance* target = game.world.find(goal);
        if (target == nullptr || frank().touches(*target)) return true;
        const auto way = way_to(*target);
        if (!way) return false;
        take_hold_of_frank();
        tap_room(point_along(*way, stride));
        hold_out(20);
    }
    return false;
}

bool Player::fetch(Kind group) {
    const Instance* nearest = nullptr;
    for (const Instance& each : game.world.all(group)) {
        if ((nearest == nullptr || frank().distance_to(each) < frank().distance_to(*nearest)) && way_to(each)) {
            nearest = &each;
        }
    }
    return nearest != nullptr && walk_to(nearest->ref());
}

void Player::hold_out(int frames) {
    while (frames-- > 0) {
        auto* hero = first<HumanRecord>(kind::frank);
        if (hero != nullptr) hero->human_hp = 1000;
        if (hero != nullptr && hero->within(kind::zombie, 20)) {
            key(game.random.pick({Key::digit1, Key::digit2, Key::digit3}));
        } else {
            run();
        }
    }
}

void Player::follow_frank() {
    if (!frank().as<HumanRecord>().stopfollowingcamera) return;
    for (const Kind button : {kind::bringupGUI, kind::locatehero, kind::bringupGUI}) press(button);
    hold_out(60);
}

// A tap that lands on somebody else selects them instead.
void Player::take_hold_of_frank() {
    if (frank().selected) return;
    tap_room(frank().position());
    hold_out(10);
}

std::optional<Path> Player::way_to(const Instance& goal) const {
    const Box box = goal.bounds();
    for (const double across : {0.5, 0.25, 0.75, 0.0, 1.0}) {
        for (const double down : {0.5, 0.0, 1.0}) {
            const Vec2 spot = box.top_left() + Vec2{box.width() * across, box.height() * down};
            if (auto way = global.people_grid->plan(frank().position(), spot)) return way;
        }
    }
    return std::nullopt;
}

}  // namespace qx
