/*
 * Checks civilians and the markers that go with units: how an infection spreads and turns people,
 * whom they flee or walk to, how they multiply, and when a marker follows, ends or stops a bullet.
 * Each case builds its own Stage, sets the global switches it depends on, places units at chosen
 * gaps, then runs frames and counts what is left. Outcomes that hang on chance are measured on a
 * crowd and compared within a tolerance.
 */
#include "model/helicopter_record.h"
#include "model/vehicle_record.h"
#include "units/civil/stage.h"

namespace qx {
namespace {

// Growth is switched off so that the crowd keeps its size. A test that wants it to grow has to
// switch `repopulate` on again after this call.
void add_crowd(Stage& stage, int size) {
    stage.global.repopulate = false;
    for (int each = 0; each < size; ++each) stage.human(kind::civilian, {1500, 1500});
}

TEST(Civilian, TheInfectionChanceDecidesHowManyOfTheBittenTurn) {
    for (const int chance : {0, 50, 100}) {
        Stage stage;
        stage.global.theinfectchance = chance;
        for (int each = 0; each < 100; ++each) {
            // The gap of -1 makes each zombie overlap its own civilian, so one frame is enough for
            // the bite. The pairs stand 25 apart in a row.
            stage.beside(stage.human(kind::civilianstandstill, {100 + 25.0 * each, 500}), kind::zombie, -1);
        }
        stage.run();
        stage.game.world.destroy_all(kind::zombie);
        stage.global.pause = true;  // the countdowns run on, but nobody strays or is bitten again
        // Nobody may turn this early, so the count below starts before the first one does.
        stage.run(358);
        EXPECT_EQ(stage.count(kind::zombie), 0);

        int turned = 0;
        for (int frame = 0; frame < 6900; ++frame) {
            stage.run();
            // Zombies are removed in the frame they are counted, so each one adds to the total
            // once.
            turned += stage.count(kind::zombie);
            stage.game.world.destroy_all(kind::zombie);
        }
        // Chances of 0 and 100 must match exactly. For 50, anything from 30 to 70 passes; 100
        // independent even draws have a standard deviation of 5, so 20 is four of them.
        EXPECT_NEAR(turned, chance, chance == 50 ? 20 : 0);
    }
}

// The zombie stands 200 from the crowd, inside the range of 300 but not touching anyone. A quarter
// of 200 is 50, and 25 to 75 is accepted.
TEST(Civilian, AQuarterCatchItFromTheAirAndAMedicCuresThem) {
    Stage stage;
    stage.global.infectrange = 300;
    add_crowd(stage, 200);
    Instance& zombie = stage.create(kind::zombie, {1700, 1500});
    const auto infected = [&] {
        int sick = 0;
        for (const auto& civilian : stage.game.world.all<HumanRecord>(kind::civilian)) sick += civilian.infected;
        return sick;
    };
    stage.run(30);
    EXPECT_NEAR(infected(), 50, 25);

    // The zombie goes first, or it could infect people again while the medic cures them.
    zombie.destroy();
    stage.create(kind::medic, {1500, 1500});
    stage.run(60);
    EXPECT_EQ(infected(), 0);
}

// The foe stands to his right, so fleeing straight means direction 180. Peace is off because a
// raider is no foe in peacetime.
TEST(Civilian, FleesStraightFromAZombieOrInWarARaider) {
    for (const Kind foe : {kind::zombie, kind::raiderbasic}) {
        Stage stage;
        stage.global.peacemode = false;
        const auto& civilian = stage.human(kind::civilian);
        stage.beside(civilian, foe, 30);
        EXPECT_GT(stage.run_until([&] { return civilian.speed() == 0.25; }, 30), 0);
        EXPECT_EQ(civilian.direction(), 180);
    }
}

// The wall stands between the two and hides the zombie for 1000 frames. Taking it away is the only
// change, so it must be what sets him walking and brings up the marker.
TEST(Civilian, AStandingOneStaysUntilHeSeesAZombie) {
    Stage stage;
    const auto& civilian = stage.human(kind::civilianstandstill);
    Instance& wall = stage.beside(civilian, kind::brickvertical, 10);
    stage.beside(civilian, kind::zombie, 30);
    stage.run(1000);
    EXPECT_EQ(civilian.position(), (Vec2{500, 500}));
    EXPECT_EQ(stage.count(kind::attackhumansshadow), 0);

    wall.destroy();
    stage.run(120);
    EXPECT_EQ(civilian.speed(), 0.12);
    EXPECT_GT(stage.count(kind::attackhumansshadow), 0);
}

// The gaps lie on either side of a reach: 399 and 401 for the helicopter, 199 and 201 for Jack.
// The uninvited cases at 100 show that being near is not enough.
TEST(Civilian, WalksToWhatWouldTakeHim) {
    struct Case {
        Kind goal;
        double gap;
        bool invited;
        bool walks;
    };
    for (const Case& each : {Case{kind::helicopter, 399, true, true},
                             {kind::helicopter, 401, true, false},
                             {kind::helicopter, 100, false, false},
                             {kind::chinook, 499, true, true},
                             {kind::chinook, 100, false, false},
                             {kind::jackhero, 199, true, true},
                             {kind::jackhero, 201, true, false},
                             {kind::jackhero, 100, false, false}}) {
        Stage stage;
        const auto& civilian = stage.human(kind::civilian);
        Instance& goal = stage.beside(civilian, each.goal, each.gap);
        // A helicopter invites by being on the ground, the other two through the global switches.
        // Those are set together, so the test does not tell which one works for whom.
        if (each.goal == kind::helicopter) goal.as<HelicopterRecord>().flying = !each.invited;
        stage.global.loadcivilians = stage.global.rally = each.invited;
        stage.run(30);
        EXPECT_EQ(civilian.on_path(), each.walks) << name_of(each.goal) << " at " << each.gap;
    }
}

// With health 0 both counts must be 0: the dead leave the crowd without becoming militia.
TEST(Civilian, JackArmsTheLivingOnly) {
    for (const double health : {1, 0}) {
        Stage stage;
        stage.global.militia = true;
        add_crowd(stage, 40);
        for (auto& civilian : stage.game.world.all<HumanRecord>(kind::civilian)) civilian.human_hp = health;
        stage.create(kind::jackhero, {1510, 1500});
        stage.run(30);
        EXPECT_EQ(stage.count(kind::civilian), 0);
        EXPECT_EQ(stage.count(kind::civilianmilitia), health > 0 ? 40 : 0);
    }
}

// Starting from 90, the crowd must pass 100 at a rate of 60, stay at 90 at a rate of 58, and stop
// at exactly 100 at a rate of 50.
TEST(Civilian, MultipliesUpToACapThatFollowsTheFrameRate) {
    for (const auto& [rate, least, most] : {std::tuple{60, 101, 500}, {58, 90, 90}, {50, 100, 100}}) {
        Stage stage;
        stage.set_fps(rate);
        add_crowd(stage, 90);
        stage.global.repopulate = true;
        stage.run(4000);
        EXPECT_GE(stage.count(kind::civilian), least);
        EXPECT_LE(stage.count(kind::civilian), most);
    }
}

// The same civilian is watched before and after his infection, with the hazmat in place
// throughout. The further 130 frames show that no second marker joins the first.
TEST(Marker, ScreeningMarksOnlyTheInfected) {
    Stage stage;
    stage.global.screening = true;
    auto& civilian = stage.human(kind::civilianstandstill);
    stage.beside(civilian, kind::hazmat, 80);
    EXPECT_EQ(stage.frames_to_next(kind::attackinfectedcivilian, 150), -1);
    civilian.infected = true;
    EXPECT_GE(stage.frames_to_next(kind::attackinfectedcivilian, 120), 0);
    stage.run(130);
    EXPECT_EQ(stage.count(kind::attackinfectedcivilian), 1);
    EXPECT_EQ(civilian.human_hp, 100) << "his own marker does not bite him";
}

// A marker 4 short of its reach jumps to the host. One placed 1 beyond it finds no host and ends
// after `life_alone` frames. For the ambulance the gaps are 11 and 16, and the life is 600.
TEST(Marker, FollowsItsHostAndEndsWithItOrWithItsLife) {
    struct Case {
        Kind marker;
        Kind host;
        double reach;
        int life_alone;
    };
    for (const Case& each : {Case{kind::attackinfectedcivilian, kind::civilianstandstill, 5, 30},
                             {kind::attackmeshadow, kind::copcar, 15, 30},
                             {kind::attackmeshadowambulance, kind::ambulance, 15, 600},
                             {kind::attackmeshadowraidervan, kind::raidervan, 15, 30},
                             {kind::attackmeshadowraider1, kind::raidervan, 15, 30}}) {
        SCOPED_TRACE(name_of(each.marker));
        Stage stage;
        stage.global.pause = true;  // or the civilian flees his own marker
        const Instance& marker = stage.create(each.marker);
        const Instance& host = stage.beside(marker, each.host, each.reach - 4);
        stage.run(30);
        EXPECT_EQ(marker.position(), host.position());
        // The first marker has to go, or the count below would include it.
        stage.game.world.destroy_all(each.marker);

        stage.beside(host, each.marker, each.reach + 1);
        EXPECT_EQ(stage.run_until([&] { return stage.count(each.marker) == 0; }, 700), each.life_alone);
    }
}

// No host is placed. Marker and bullet start at the same default spot, and after one frame a count
// of 0 means that the marker stopped the bullet.
TEST(Marker, LetsMostBulletsThroughToItsHost) {
    struct Case {
        Kind marker;
        Kind bullet;
        bool stopped;
    };
    for (const Case& each : {Case{kind::attackinfectedcivilian, kind::pistolcop, false},
                             {kind::attackinfectedcivilian, kind::riflemilitarybig, true},
                             {kind::attackmeraiders, kind::rifleraider, false},
                             {kind::attackmeshadowraider1, kind::riflemilitary, false},
                             {kind::attackmeshadowraider1, kind::MGbullet, true}}) {
        Stage stage;
        stage.global.peacemode = false;
        stage.create(each.marker);
        stage.create(each.bullet);
        stage.run();
        EXPECT_EQ(stage.count(each.bullet) == 0, each.stopped) << name_of(each.bullet);
    }
}

}  // namespace
}  // namespace qx
