// Roduza from the title and back, on its real maps.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "gui/gui_button.h"
#include "model/boarding.h"
#include "thrive/player.h"

namespace qx {
namespace {

/// How many there are of each kind that can travel, on the ground or aboard.
std::map<std::string_view, int> force_of(const Player& player) {
    std::map<std::string_view, int> force;
    for (const BoardingRow& row : boarding_table) {
        force[kind_tree()[row.kind].name] = player.count(row.kind) + player.global.*row.count;
    }
    force["cop"] -= player.count(kind::copshotgun);
    return force;
}

std::multiset<std::tuple<Kind, double, double>> buildings_of(const Player& player) {
    std::multiset<std::tuple<Kind, double, double>> buildings;
    for (const Instance& each : player.game.world.all(kind::allblocks)) {
        buildings.emplace(each.kind(), each.position().x, each.position().y);
    }
    return buildings;
}

void build_sandbags(Player& player, Vec2 gui) {
    for (const Kind button : {kind::bringupGUIBuildings, kind::wallsandbarricadescategory, kind::barricadescategory}) {
        player.press(button);
    }
    player.drag(player.first<GuiButton>(kind::barricadespawnsandbag)->anchor(), gui);
    player.press(kind::bringupGUIBuildings);
}

/// Which survivors are there is drawn anew on every visit. False if none can be reached.
bool rescue_somebody(Player& player) {
    for (const Kind waiting : {kind::savemecop, kind::savememilitia, kind::savememedic, kind::militarythrive}) {
        while (player.fetch(waiting)) {
            const Instance* newest = nullptr;
            player.hold_out(31);
            for (const Instance& human : player.game.world.all(kind::humanP)) newest = &human;
            if (newest->origin() == Origin::play && newest != &player.frank()) return true;
        }
    }
    return false;
}

TEST(Campaign, ARunToTheParkAndBackIsAllThereAfterARestart) {
    Player player(Player::savings(300));
    player.enter_camp();
    ASSERT_EQ(player.game.room(), rm_camp);
    const auto bare_camp = buildings_of(player);
    build_sandbags(player, {1300, 500});
    EXPECT_EQ(player.global.credits, 250);
    const auto built_camp = buildings_of(player);
    EXPECT_EQ(built_camp.size(), bare_camp.size() + 1);

    ASSERT_TRUE(player.fly_to(kind::thepark, rm_camp16));
    EXPECT_TRUE(rescue_somebody(player));
    for (int piles = 0; piles < 3; ++piles) ASSERT_TRUE(player.fetch(kind::woodmat));
    EXPECT_GE(player.global.credits, 253);

    int most_feeders = 0;
    while (player.game.room() == rm_camp16 && player.global.dayscount == 1) {
        player.hold_out(60);
        most_feeders = std::max(most_feeders, player.count(kind::zombienightfeederthrive));
    }
    EXPECT_GT(most_feeders, 0);
    EXPECT_GT(player.global.zombieskilled, 0);

    // The countdown has run out during the night.
    const double gathered = player.global.credits;
    const int experience = player.global.zombiepoints;
    ASSERT_TRUE(player.fly_home());
    EXPECT_GE(player.global.credits, gathered);
    EXPECT_GE(player.global.zombiepoints, experience);
    EXPECT_EQ(buildings_of(player), built_camp);

    // With enough material, another pad on his way may sell to him first.
    const int garrison = player.count(kind::humanP);
    ASSERT_TRUE(player.fetch(kind::buymedicright));
    EXPECT_GT(player.count(kind::humanP), garrison);
    player.key(Key::backspace);
    Player next_day(player.saves(), 2);
    next_day.enter_camp();
    EXPECT_EQ(buildings_of(next_day), built_camp);
    EXPECT_EQ(force_of(next_day), force_of(player));
    EXPECT_EQ(next_day.count(kind::frank), 1);
    EXPECT_EQ(next_day.global.credits, player.global.credits);
    EXPECT_EQ(next_day.global.zombiepoints, player.global.zombiepoints);
}

TEST(Campaign, EachMissionIsEnteredForItsCostAndLeftOnFoot) {
    const std::tuple<Kind, Room, double> missions[] = {{kind::thepark, rm_camp16, 0},
                                                       {kind::outpost, rm_camptown, 250},
                                                       {kind::thelab, rm_camplab, 1000},
                                                       {kind::NewHudson, rm_campnewhudson, 2000}};
    for (const auto& [card, map, cost] : missions) {
        SCOPED_TRACE(map.name);
        Player player(Player::savings(cost));
        player.enter_camp();
        EXPECT_EQ(player.count(kind::chopperbackup), 0);
        ASSERT_TRUE(player.fly_to(card, map));
        EXPECT_EQ(player.global.credits, 0);
        EXPECT_EQ(player.count(kind::chopperbackup), 1);
        player.key(Key::left);
        EXPECT_TRUE(player.fly_home());
    }
}

/// Plays on, and after every frame that changes the saves tries what a new start would make of them.
class Quitting : public testing::Test {
protected:
    // No map holds this kind, so none joins on the way.
    static constexpr Kind trooper = kind::firefighter;
    static constexpr int troopers = 8;

    Quitting() {
        player.click(kind::titleplaythrivebutton);
        player.global.thrivefirefightercount = troopers;
    }

    void play(int frames, const char* stage) {
        for (int frame = 1; frame <= frames; ++frame) {
            player.hold_out(1);
            if (player.saves() == tried_) continue;
            tried_ = player.saves();
            Player again(tried_);
            again.enter_camp();
            EXPECT_EQ(again.count(trooper), troopers) << "frame " << frame << " of " << stage;
            EXPECT_EQ(again.global.thrivefirefightercount, 0);
            EXPECT_EQ(again.count(kind::frank), 1);
        }
    }

    void send_aboard(Kind chinook, Kind who = trooper, int how_many = 1) {
        for (Instance& unit : player.game.world.all(who)) {
            if (how_many-- > 0) unit.move_to(player.first(chinook)->position());
        }
    }

    Player player{Player::savings(250)};

private:
    MemoryFiles::Contents tried_ = player.saves();
};

TEST_F(Quitting, AtAnyFrameOfARunLosesAndDoublesNobody) {
    play(110, "the first unloading");
    send_aboard(kind::chinookexfil, trooper, 3);
    play(600, "the wait with three aboard");
    player.right_click_room(player.first(kind::chinookexfil)->position());
    play(110, "the reset");

    send_aboard(kind::chinookexfil, trooper, 2);
    send_aboard(kind::chinookexfil, kind::frank);
    play(298, "the departure");
    while (player.game.room() == rm_camp) {
        send_aboard(kind::chinookexfil);
        play(1, "the last moments in the camp");
    }
    player.click(kind::outpost);
    play(120, "the choice and the drop");
    ASSERT_EQ(player.game.room(), rm_camptown);

    player.key(Key::left);
    send_aboard(kind::chinookexfileave, trooper, troopers);
    send_aboard(kind::chinookexfileave, kind::frank);
    play(720, "the way home");
    EXPECT_EQ(player.game.room(), rm_camp);
    EXPECT_EQ(player.count(trooper), troopers);
}

TEST_F(Quitting, AfterAPurchaseKeepsEitherTheUnitOrItsPrice) {
    play(110, "the first unloading");
    const int medics = player.count(kind::medic);
    ASSERT_TRUE(player.fetch(kind::buymedicright));
    std::set<std::pair<int, double>> outcomes;
    for (int waits = 0; waits < 12; ++waits, player.run(100)) {
        Player again(player.saves());
        again.enter_camp();
        outcomes.emplace(again.count(kind::medic) - medics, again.global.credits);
    }
    outcomes.erase({0, 250});
    EXPECT_THAT(outcomes, testing::ElementsAre(std::pair{1, 50.0}));
}

}  // namespace
}  // namespace qx
