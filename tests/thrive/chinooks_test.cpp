/*
 * Checks the Chinooks of the camp, the drop and the pickup in nearly empty rooms, where frames can
 * be counted exactly. People pass between instances on the map and the counts in `global`:
 * boarding turns a unit into a number, and unloading turns the number back into units. The
 * Chinooks stand at `landing_spot`, so creating a unit there is enough to offer it a seat. Many
 * expectations hang on exact frames, so an extra frame in the setup would shift them.
 */
#include "model/boarding.h"
#include "model/sounds.h"
#include "persistence/camp.h"
#include "thrive/field.h"

namespace qx {
namespace {

// The same point at which `Field::enter_bare` places what it is given.
constexpr Vec2 landing_spot{1000, 1000};

class CampChinook : public Field {
protected:
    CampChinook() { enter_bare(rm_camp, {kind::Ini_file1, kind::thrivesave, kind::chinookexfil}); }
};

TEST_F(CampChinook, TakesEveryKindIntoItsOwnCountAndARightPressPutsThemOutAgain) {
    // Lets the unloading, which begins at frame 60, pass before anybody boards.
    run(100);
    for (const BoardingRow& row : boarding_table) create(row.kind, landing_spot);
    create(kind::civilianmilitia4, landing_spot);
    create(kind::merc, landing_spot);
    run();
    for (const BoardingRow& row : boarding_table) {
        EXPECT_EQ(global.*row.count, row.kind == kind::civilianmilitia ? 2 : 1) << row.section;
    }
    EXPECT_EQ(count(kind::humanP), 2) << "Frank, and the mercenary for whom there is no seat";
    // One for each row and a second militiaman make 14. With Frank and the mercenary that gives
    // the 16 people on the ground after the reset.
    EXPECT_TRUE(says("14"));
    EXPECT_TRUE(says("Right Click to reset units"));

    right_click_room(landing_spot);
    run(2);
    EXPECT_EQ(count(kind::humanP), 16);
    EXPECT_EQ(count(kind::copshotgun), 1);
    EXPECT_EQ(count(kind::frank), 1);
    EXPECT_TRUE(says("0"));
}

TEST_F(CampChinook, UnloadsFortyOfAKindFromItsSixtiethFrame) {
    // 45 are aboard and 40 get out, so 5 stay in the count.
    global.thrivecopcount = 45;
    run(59);
    EXPECT_EQ(count(kind::humanP), 0);
    run(100);
    EXPECT_EQ(count(kind::cop), 40);
    EXPECT_EQ(global.thrivecopcount, 5);
}

TEST_F(CampChinook, LeavesThreeHundredFramesAfterFrankHasBoarded) {
    run(100);
    first(kind::frank)->move_to(landing_spot);
    run();
    EXPECT_TRUE(boarding_copy_is_saved(game));
    EXPECT_TRUE(game.audio.playing(sd_chinooktakeoff));
    EXPECT_EQ(global.tutorialthrive, 5);

    create(kind::medic, landing_spot);
    // Once Frank is aboard a right press no longer puts anyone out, yet the medic who came later
    // is still taken along.
    right_click_room(landing_spot);
    // These 298 come on top of the frames already spent since Frank boarded.
    EXPECT_EQ(run_until([this] { return game.room() == rm_chooseroom; }, 400), 298);
    EXPECT_EQ(global.thrivemediccount, 1);
    EXPECT_FALSE(game.audio.playing(sd_chinooktakeoff));
}

using DropChinook = Field;

TEST_F(DropChinook, DropsNinetyNineOfAKindTakesNobodyAndFliesOff) {
    global.thrivemediccount = 100;
    enter_bare(rm_camplab, {kind::chinookexfil});
    create(kind::cop, landing_spot);
    // Overlaps the Chinook on purpose. The overlap must be gone after the drop, while the Chinook
    // itself is still found at `landing_spot`.
    const Instance& wall = create(kind::woodvertical, landing_spot + Vec2{10, 5});
    run(765);
    EXPECT_EQ(count(kind::medic), 99);
    EXPECT_EQ(count(kind::cop), 1);
    EXPECT_EQ(count(kind::frank), 1);
    EXPECT_FALSE(wall.touches(*first(kind::chinookexfil)));
    EXPECT_TRUE(files.empty());

    // 765 + 383 = 1148 frames on the spot. The next ten carry it 15 to the right, or 1.5 a frame.
    run(383);
    EXPECT_EQ(first(kind::chinookexfil)->position(), landing_spot);
    run(10);
    EXPECT_EQ(first(kind::chinookexfil)->position(), (landing_spot + Vec2{15, 0}));
    run(1400);
    EXPECT_EQ(count(kind::chinookexfil), 0);
}

class PickupChinook : public Field {
protected:
    void arrive(Room map) {
        enter_bare(map, {kind::Ini_file1, kind::chinookexfileave});
        // Moved explicitly, so that the tests know its place whatever happened at creation.
        first(kind::chinookexfileave)->move_to(landing_spot);
    }
};

TEST_F(PickupChinook, CountsTheMinutesOfItsMapAtAnyFrameRate) {
    const std::pair<Room, const char*> waits[] = {
        {rm_camp16, "5"}, {rm_camptown, "10"}, {rm_camplab, "14"}, {rm_campnewhudson, "19"}};
    for (const auto& [map, minutes] : waits) {
        arrive(map);
        run(30);
        EXPECT_TRUE(says(minutes)) << map.name;
    }
    for (const int rate : {60, 45, 30, 15}) {
        set_fps(rate);
        arrive(rm_camp16);
        // 3600 frames at a rate of 60 but only 945 at 15, and the display must have gone from 5 to
        // 4 in both cases.
        run(60 + 59 * rate);
        EXPECT_TRUE(says("4")) << rate;
    }
}

TEST_F(PickupChinook, TakesNobodyBeforeItsTimeAndGoesHomeEvenWithoutASavedCamp) {
    arrive(rm_camp16);
    create(kind::military, landing_spot);
    create(kind::frank, landing_spot + Vec2{30, 0});
    run(700);
    EXPECT_EQ(global.thrivemilitarycount, 0);

    key(Key::left);
    EXPECT_EQ(global.thrivemilitarycount, 1);
    // 598 + 1 + 1 = 600 frames from the key to the camp. The cop boards in the last but one, so
    // the doors stay open nearly to the end.
    run(598);
    create(kind::cop, landing_spot);
    run();
    EXPECT_EQ(global.thrivecopcount, 1);
    EXPECT_EQ(game.room(), rm_camp16);
    run();
    EXPECT_EQ(game.room(), rm_camp);
}

TEST_F(PickupChinook, MovesOffABuildingOnceAndOffWaterAlways) {
    arrive(rm_camp16);
    const Instance& chinook = *first(kind::chinookexfileave);
    // The order matters, as the same Chinook goes through all four cases: the first building uses
    // up its one move, while water still shifts it twice.
    const std::pair<Kind, bool> grounds[] = {
        {kind::woodvertical, true}, {kind::woodvertical, false}, {kind::water, true}, {kind::water, true}};
    for (const auto& [ground, moves] : grounds) {
        const Vec2 before = chinook.position();
        Instance& under = create(ground, before);
        run();
        EXPECT_EQ(chinook.position() != before, moves);
        under.destroy();
    }
}

TEST_F(PickupChinook, PostsFourGuardsWhoComeBackToItAndLeaveWithIt) {
    arrive(rm_camp16);
    global.chopperbackup = true;
    run(5);
    ASSERT_EQ(count(kind::heliguardchinook), 4);
    Instance& stray = *first(kind::heliguardchinook);
    // Straight to the right of the Chinook, so the way back is 180 degrees.
    stray.move_to(landing_spot + Vec2{400, 0});
    run(60);
    EXPECT_NEAR(stray.direction(), 180, 2);

    first(kind::chinookexfileave)->destroy();
    run(60);
    EXPECT_EQ(count(kind::heliguardchinook), 0);
}

}  // namespace
}  // namespace qx
