// Roduza from the title and back, on its real maps.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "model/boarding.h"
#include "thrive/player.h"

namespace qx {
namespace {

// The loops below go on while credits are at or below this, so they end with more than 200 in
// hand. The purchase test bears the price out: 250 becomes 50.
constexpr double medic_price = 200;

/// How many there are of each kind that can travel, on the ground or aboard.
std::map<std::string_view, int> force_of(const Player& player) {
    // A unit is either an instance on the map or a number in its row's count, so boarding and
    // unloading leave each sum unchanged.
    std::map<std::string_view, int> force;
    for (const BoardingRow& row : boarding_table) {
        force[name_of(row.kind)] = player.count(row.kind) + player.global.*row.count;
    }
    // Counting cops also finds the shotgun cops, who are a kind of their own. With one of each on
    // the ground, 2 - 1 leaves the one plain cop.
    force["cop"] -= player.count(kind::copshotgun);
    return force;
}

// A multiset ignores the order of the instances but keeps equal entries, so two snapshots match
// only if the same kinds stand at exactly the same coordinates.
std::multiset<std::tuple<Kind, double, double>> buildings_of(const Player& player) {
    std::multiset<std::tuple<Kind, double, double>> buildings;
    for (const Instance& each : player.game.world.all(kind::allblocks)) {
        buildings.emplace(each.kind(), each.position().x, each.position().y);
    }
    return buildings;
}

/// Takes down one of the camp's barricades with the Remove tool.
void sell(Player& player, Kind barricade) {
    // At least one such barricade must stand, since `first` is dereferenced. The position is
    // copied because the barricade is gone after the tap.
    const Vec2 spot = player.first(barricade)->position();
    player.look_at(spot);
    // The tool is a toggle. The second press puts it away, so that later taps don't remove things
    // as well.
    player.press(kind::removebutton);
    player.tap_room(spot);
    player.press(kind::removebutton);
}

void build_planks(Player& player, Vec2 spot) {
    player.look_at(spot);
    // Each button opens the next level of the menu, down to the spawn button that the drag starts
    // from, so the order matters.
    for (const Kind button : {kind::bringupGUIBuildings, kind::wallsandbarricadescategory, kind::barricadescategory}) {
        player.press(button);
    }
    player.drag(player.anchor(kind::barricadespawnwoodsmall), player.game.camera.to_gui(spot));
    player.press(kind::bringupGUIBuildings);
}

/// Which survivors are there is drawn anew on every visit. Null if none can be reached.
const Instance* rescue_somebody(Player& player) {
    for (const Kind waiting : {kind::savemecop, kind::savememilitia, kind::savememedic, kind::militarythrive}) {
        // A fetch that brings no recruit leads to another try, and the next kind has its turn once
        // none of this one can be reached.
        while (player.fetch(waiting)) {
            // The recruit takes the survivor's place some frames after the touch, so the search
            // has to wait.
            player.hold_out(31);
            for (const BoardingRow& row : boarding_table) {
                for (const Instance& unit : player.game.world.all(row.kind)) {
                    // The origin tells a recruit from units that got here in another way. The
                    // pointer is good only while the unit lives, so the caller takes a ref at
                    // once.
                    if (unit.origin() == Origin::play) return &unit;
                }
            }
        }
    }
    return nullptr;
}

/// Until dusk, or until it would buy a medic.
void gather_material(Player& player) {
    // In the material tests these pay 150, 50 to 70, and 1 to 5, so the richest piles come first.
    for (const Kind pile : {kind::woodmatevenmore, kind::woodmatmore, kind::woodmat}) {
        // The body is empty because `fetch` does the work. It stands last in the condition, so no
        // walk starts after dusk or once there is enough.
        while (!player.global.night && player.global.credits <= medic_price && player.fetch(pile)) {
        }
    }
}

// All by pointer and keys, but for the health of Frank and of the survivor (see `Player::hold_out`).
TEST(Campaign, ANewPlayersRunToTheParkAndBackIsAllThereAfterARestart) {
    Player player;
    player.enter_camp();
    ASSERT_EQ(player.game.room(), rm_camp);
    const auto first_force = force_of(player);
    const auto first_camp = buildings_of(player);
    sell(player, kind::sandbags);
    build_planks(player, {470, 560});
    // The sandbags bring 25 and the planks cost 20. The 5 left over are the mark that the
    // gathering has to beat later.
    EXPECT_EQ(player.global.credits, 25 - 20);
    const auto built_camp = buildings_of(player);
    // One sold and one built: the number is the same although the contents differ.
    EXPECT_EQ(built_camp.size(), first_camp.size());
    EXPECT_EQ(player.count(kind::woodplanks), 1);

    ASSERT_TRUE(player.fly_to(kind::thepark, rm_camp16));
    const Instance* survivor = rescue_somebody(player);
    ASSERT_NE(survivor, nullptr);
    player.ward = survivor->ref();
    // Copied now because the unit itself vanishes when it boards, while its kind is still needed
    // after the flight.
    const Kind recruit = survivor->kind();
    ASSERT_TRUE(player.fetch(kind::woodmat));
    gather_material(player);
    EXPECT_GT(player.global.credits, 5);

    // If he waited on the Chinook, it would leave with him in the night.
    const Ref pickup = player.first(kind::chinookexfileave)->ref();
    while (player.frank().within(kind::chinookexfileave, 10)) ASSERT_TRUE(player.fetch(kind::woodmat));
    int most_feeders = 0;
    // Ends with the first night, or at once if the room changes. The feeders are sampled every 60
    // frames and the peak is kept, since none need be left by morning.
    while (player.game.room() == rm_camp16 && player.global.dayscount == 1) {
        player.hold_out(60);
        most_feeders = std::max(most_feeders, player.count(kind::zombienightfeederthrive));
    }
    EXPECT_GT(most_feeders, 0);
    EXPECT_GT(player.global.zombieskilled, 0);

    // The countdown has run out during the night.
    ASSERT_TRUE(player.send(player.ward, pickup));
    // Compared with "at least" after the flight, because experience also trickles in with time.
    const double gathered = player.global.credits;
    const int experience = player.global.zombiepoints;
    ASSERT_TRUE(player.fly_home());
    EXPECT_GE(player.global.credits, gathered);
    EXPECT_GE(player.global.zombiepoints, experience);
    EXPECT_EQ(buildings_of(player), built_camp);
    // The militia kinds share one count, so a recruit of any of them is looked up under
    // `civilianmilitia`.
    const bool militiaman = std::ranges::count(militia_kinds, recruit) > 0;
    const std::string_view seat = name_of(militiaman ? kind::civilianmilitia : recruit);
    EXPECT_GT(force_of(player)[seat], first_force.at(seat)) << seat;

    // After a poor haul the camp's barricades make up the price. After a rich one, another pad may sell first.
    while (player.global.credits <= medic_price) sell(player, kind::woodbarricade);
    const int garrison = player.count(kind::humanP);
    ASSERT_TRUE(player.fetch(kind::buymedicright));
    EXPECT_GT(player.count(kind::humanP), garrison);

    player.key(Key::backspace);
    // Taken just before the exit, so that nothing can change between these snapshots and what the
    // next player loads.
    const auto camp = buildings_of(player);
    const auto force = force_of(player);
    const double material = player.global.credits;
    const int last_experience = player.global.zombiepoints;
    player.press(kind::exitgame);
    EXPECT_EQ(player.game.room(), rm_title);

    // Only the saved files pass to the new player, so whatever matches below must have been
    // written to them.
    Player next_day(player.saves(), 2);
    next_day.enter_camp();
    EXPECT_EQ(buildings_of(next_day), camp);
    EXPECT_EQ(force_of(next_day), force);
    EXPECT_GT(force_of(next_day)[seat], first_force.at(seat)) << seat;
    EXPECT_EQ(next_day.count(kind::frank), 1);
    EXPECT_EQ(next_day.global.credits, material);
    EXPECT_EQ(next_day.global.zombiepoints, last_experience);
}

TEST(Campaign, AFingerBoardsResetsAndSetsOut) {
    Player player({}, 1, System::android);
    // Finds the target once and then taps that spot. Two taps take 12 frames together, quick
    // enough to count as a double click; the 30 frames after them let the result show.
    const auto touch = [&](Kind target, int times = 1) {
        const Vec2 spot = player.game.camera.to_gui(player.first(target)->position());
        while (times-- > 0) {
            player.game.input.touch_down(0, spot);
            player.run(3);
            player.game.input.touch_up(0);
            player.run(3);
        }
        player.run(30);
    };
    touch(kind::titleplaythrivebutton);
    // A number in the count stands for a passenger. The camp's Chinook starts unloading at its
    // sixtieth frame, so 100 frames bring the firefighter out.
    player.global.thrivefirefightercount = 1;
    player.run(100);
    touch(kind::firefighter);
    touch(kind::chinookexfil);
    ASSERT_NE(player.run_until([&] { return player.count(kind::firefighter) == 0; }, 600), -1);
    EXPECT_THAT(player.texts(), testing::Contains("Double Click to reset units"));
    // The double tap does here what a right press does with a mouse.
    touch(kind::chinookexfil, 2);
    EXPECT_EQ(player.count(kind::firefighter), 1);

    touch(kind::frank);
    touch(kind::chinookexfil);
    // 900 frames leave room for Frank's walk and for the 300 that pass after he has boarded.
    ASSERT_TRUE(player.arrives_in(rm_chooseroom, 900));
    touch(kind::thepark);
    EXPECT_EQ(player.game.room(), rm_camp16);
}

TEST(Campaign, EachMissionIsEnteredForItsCostAndLeftOnFoot) {
    const std::tuple<Kind, Room, double> missions[] = {{kind::thepark, rm_camp16, 0},
                                                       {kind::outpost, rm_camptown, 250},
                                                       {kind::thelab, rm_camplab, 1000},
                                                       {kind::NewHudson, rm_campnewhudson, 2000}};
    for (const auto& [card, map, cost] : missions) {
        SCOPED_TRACE(map.name);
        // With exactly the cost in hand, entry must succeed and leave a saved balance of 0.
        Player player(Player::savings(cost));
        player.enter_camp();
        EXPECT_EQ(player.count(kind::chopperbackup), 0);
        ASSERT_TRUE(player.fly_to(card, map));
        // As saved, since he may have been dropped on a pile.
        EXPECT_EQ(Player(player.saves()).global.credits, 0);
        EXPECT_EQ(player.count(kind::chopperbackup), 1);
        // Cuts the wait for the pickup short, which would otherwise last for minutes.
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

    // The count is set only after the click, and the camp's Chinook then unloads all eight during
    // the first `play`.
    Quitting() {
        player.click(kind::titleplaythrivebutton);
        player.global.thrivefirefightercount = troopers;
    }

    void play(int frames, const char* stage) {
        for (int frame = 1; frame <= frames; ++frame) {
            player.hold_out(1);
            // Equal saves would give an equal start, so a new player is built only when something
            // was written.
            if (player.saves() == tried_) continue;
            tried_ = player.saves();
            Player again(tried_);
            again.enter_camp();
            // Seven would mean one lost, nine one doubled. The zero count below shows that all of
            // them are on the ground and none is still aboard.
            EXPECT_EQ(again.count(trooper), troopers) << "frame " << frame << " of " << stage;
            EXPECT_EQ(again.global.thrivefirefightercount, 0);
            EXPECT_EQ(again.count(kind::frank), 1);
        }
    }

    // Puts the first `how_many` units right onto the Chinook, without a walk, so that the frame of
    // boarding is known.
    void send_aboard(Kind chinook, Kind who = trooper, int how_many = 1) {
        for (Instance& unit : player.game.world.all(who)) {
            if (how_many-- > 0) unit.move_to(player.first(chinook)->position());
        }
    }

    // 250 is just the cost of the outpost, and it covers a medic with 50 to spare.
    Player player{Player::savings(250)};

private:
    // Must be declared after `player`, whose saves it copies while the members are initialized.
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
    // Drops one more trooper on the Chinook before each remaining frame, so that boarding is also
    // tried at the very moment of leaving.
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
    // The pickup leaves 600 frames after the key and the camp unloads from its sixtieth frame on,
    // so 720 also cover the unloading.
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
    // A save from before the purchase is a fair outcome and is taken out. What remains must be one
    // more medic at 250 - 200 = 50, so a medic for nothing, or a price paid for nobody, fails.
    outcomes.erase({0, 250});
    EXPECT_THAT(outcomes, testing::ElementsAre(std::pair{1, 50.0}));
}

}  // namespace
}  // namespace qx
