/*
 * Watches zombies hunt, plan a way, fall asleep, turn at obstacles, heal, change their look and
 * cry out. A test sets the globals, creates what the zombie should react to, runs some frames and
 * reads its record. Where the moment matters it uses run_until, which gives the number of frames
 * waited, or -1 if the limit passes first, so -1 is the right answer for something that must not
 * happen. Humans and walls are inert here, which leaves the zombie as the one that acts.
 */
#include "model/obstacle_record.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/paths/path_grid.h"
#include "zombies/pen.h"

namespace qx {
namespace {

// A setting of 3 separates a product from a sum: the 450 of a zombiecop fits 150 times 3, and the
// 153 of a zombieraider fits 150 plus 3. At a setting of 1 they would be 150 and 151, which are
// easy to confuse.
TEST(Zombie, EachKindHasItsHealthSpeedAndBody) {
    // At a health setting of 3 and 30 frames a second, which tell the formulas apart.
    const struct {
        Kind kind;
        double health;
        double speed;
        Kind body;
    } kinds[] = {
        {kind::zombie, 300, 0.4, kind::zombiedead},
        {kind::zombielower3, 300, 0.4, kind::zombiedead3},
        {kind::zombiecop, 450, 0.4, kind::zombiedeadcop},
        {kind::zombieraider, 153, 0.4, kind::zombiedeadraider},
        {kind::zombieswatelite, 203, 0.4, kind::zombiedeadswat},
        {kind::zombiemilitary, 253, 0.4, kind::zombiedeadmilitary},
        {kind::zombiemedic, 253, 0.4, kind::zombiedeadmedic},
        {kind::zombieswateliteflame, 203, 0.4, kind::zombiedeadflamer},
        {kind::zombiehellhound, 103, 1.2, kind::zombiedeaddog},
        {kind::zombietank, 1503, 0.4, kind::zombiedeadtank},
        {kind::zombiemutatedhydra, 253, 0.4, kind::zombiedead},
        {kind::zombienightfeeder, 450, 0.4, kind::zombiedeadnightfeeder},
        {kind::snowzombie, 900, 0.8, kind::zombiedeadsnow},
        {kind::zombieabomination, 15000, 0.6, kind::zombieabominationdead},
        {kind::zombieabominationsmall, 150, 1.2, kind::zombieabominationdeadsmall},
        {kind::zombieabominationsmaller, 30, 1.8, kind::zombieabominationdeadsmaller},
    };
    for (const auto& each : kinds) {
        SCOPED_TRACE(name_of(each.kind));
        Pen pen;
        pen.set_fps(30);
        // Set before the zombie is made, because its health is checked before a frame has run.
        pen.global.zombiehealth = 3;
        pen.global.aggrorange = 0;
        pen.create(kind::civilian);
        ZombieRecord& zombie = pen.zombie(each.kind, {900, 500});
        EXPECT_EQ(zombie.zombie_health, each.health);
        pen.run();
        EXPECT_NEAR(zombie.speed(), each.speed, 1e-9);
        pen.global.aggrorange = each.kind == kind::zombie ? 1000 : 0;
        zombie.zombie_health = 0;
        EXPECT_EQ(pen.frames_to_end(zombie, 100), 59);
        EXPECT_EQ(pen.count(each.body), 1);
        // The counter starts at -1, so 0 stands for exactly one kill.
        EXPECT_EQ(pen.global.zombieskilled, 0);
    }
}

TEST(Zombie, HeadsForAMarkerInSightLungesAndStopsToBite) {
    Pen pen;
    const ZombieRecord& zombie = pen.zombie();
    Instance& human = pen.prey({580, 500});
    pen.run(61);
    EXPECT_NEAR(zombie.speed(), 0.4, 1e-9);
    // A result above 0 proves two things: the two were not touching when the wait began, and they
    // met before the limit.
    ASSERT_GT(pen.run_until([&] { return zombie.touches(human); }, 2000), 0);
    EXPECT_EQ(zombie.speed(), 0);
    // Taking the human out of reach ends the bite, and the zombie needs 30 frames to be back at
    // full speed.
    human.move_by({0, 100});
    EXPECT_EQ(pen.run_until([&] { return zombie.speed() >= pen.global.zombiespeed; }, 100), 30);
}

TEST(Zombie, PlansItsWayToAHiddenHumanOnlyWithSmartPaths) {
    for (const bool smart : {true, false}) {
        Pen pen;
        pen.global.zombieAI = smart;
        Instance& wall = pen.create(kind::brickvertical, {540, 500});
        wall.set_scale({1, 20});
        // The path grid is told of the wall by hand, so that a planned way has to lead around it.
        pen.global.people_grid->set_obstacles(std::array{wall.bounds()});
        pen.prey({580, 500});
        ZombieRecord& zombie = pen.zombie();
        const ZombieRecord& hound = pen.zombie(kind::zombiehellhound, {480, 500});
        // Held in place so that the wall still hides the human when the plan is checked. The hound
        // stands on the same side and must not plan even when smart paths are on.
        pen.run_pinned(zombie, 60);
        ASSERT_EQ(zombie.on_path(), smart);
        EXPECT_FALSE(hound.on_path());

        // A pause must also stop a zombie that is already following a path.
        pen.global.pause = true;
        const Vec2 place = zombie.position();
        pen.run(100);
        EXPECT_EQ(zombie.position(), place);
    }
}

TEST(Zombie, FallsDormantFarFromHumansAndWakesWhole) {
    Pen pen;
    ZombieRecord& zombie = pen.zombie(kind::zombie4);
    pen.zombie(kind::zombiecop, {2000, 2000});
    // Lowered so that the 100 found after waking shows that sleep restores health instead of
    // keeping it.
    zombie.zombie_health = 10;
    EXPECT_EQ(pen.frames_to_next(kind::zombielower4, 100), 60);
    pen.run(700);
    EXPECT_EQ(pen.count(kind::zombielower), 1) << "a uniformed zombie never sleeps";

    // The gap of 280 is near enough to wake the sleeper. Both zombies then count as awake, the
    // uniformed one having stayed so throughout.
    pen.beside(*pen.first(kind::zombielower4), kind::civilian, 280);
    EXPECT_GT(pen.frames_to_next(kind::zombie4, 30), 0);
    EXPECT_EQ(pen.first<ZombieRecord>(kind::zombie4)->zombie_health, 100);
    EXPECT_EQ(pen.count(kind::zombie), 2);
}

TEST(Zombie, TurnsBackAtABorderAndStopsAtAStandingBlock) {
    for (const Kind obstacle : {kind::worldborderverticalright, kind::door, kind::sandbags}) {
        SCOPED_TRACE(name_of(obstacle));
        Pen pen;
        ZombieRecord& zombie = pen.zombie();
        zombie.face(0);
        // A gap of 0.1 is less than one step, so the very first frame brings the contact.
        Instance& met = pen.beside(zombie, obstacle, 0.1);
        // One point of wall health makes the block a standing one, which is the case meant here.
        if (met.is(kind::block)) met.as<ObstacleRecord>().wall_health = 1;
        pen.run();
        EXPECT_NEAR(zombie.position().x, met.is(kind::worldborderverticalright) ? 499 : 499.9, 1e-9);
        EXPECT_FALSE(zombie.allowflip);
        if (!met.is(kind::block)) {
            EXPECT_NEAR(zombie.direction(), 180, 20);
        }
        // After a border the zombie may turn again in 10 frames. Against a block it stays in
        // contact, and the flag does not come back within the 20 frames.
        EXPECT_EQ(pen.run_until([&] { return zombie.allowflip; }, 20), met.is(kind::block) ? -1 : 10);
    }
}

TEST(Zombie, FollowsTheHordeMarkerEvenWhileDormant) {
    Pen pen;
    const ZombieRecord& zombie = pen.zombie(kind::zombielower);
    const Instance& marker = pen.create(kind::attackherezombies, {500, 100});
    pen.run(60);
    EXPECT_NEAR(zombie.direction(), direction_between(zombie.position(), marker.position()), 0.1);
}

TEST(Zombie, HealsNearAMedicAndWearsItselfOutOnAShield) {
    Pen pen;
    // Nobody walks during a pause, so the distance between the two stays at 20 while the healing
    // goes on.
    pen.global.pause = true;
    ZombieRecord& patient = pen.zombie(kind::zombiecop);
    ZombieRecord& medic = pen.zombie(kind::zombiemedic, {520, 500});
    // Starts the counter at 0, so that the 10 expected at the end can only come from a reset
    // during the run.
    medic.zombie_healthhit = 0;
    pen.run(60);
    EXPECT_NEAR(patient.zombie_health, 153, 2);
    EXPECT_EQ(patient.direction(), 0);
    EXPECT_EQ(medic.zombie_health, 250);
    EXPECT_EQ(medic.zombie_healthhit, 10);
}

TEST(Zombie, ItsLookFollowsTheZoomEvenAfterAStall) {
    Pen pen;
    pen.create(kind::civilian, {600, 600});
    const ZombieRecord& zombie = pen.zombie(kind::zombie2);
    pen.strike(zombie, kind::flame);
    // Runs 60 frames after each change of zoom, so the sprite has time to follow before it is
    // read.
    const auto look_at = [&](double zoom) {
        pen.global.zoom_level = zoom;
        pen.run(60);
        return zombie.sprite();
    };
    EXPECT_EQ(look_at(1), spr_zombie2);
    pen.global.pause = true;
    // Stands in for a very long frame. The look must still change at both zoom levels that follow.
    pen.global.delta_factor = 100;
    EXPECT_EQ(look_at(1.05), spr_redblock);
    EXPECT_EQ(look_at(0.95), spr_zombieburning);
}

TEST(Zombie, CriesOnScreenButNotBesideASpawner) {
    // Gives the frame of the first cry, where 0 means at once and -1 means none in 100 frames. The
    // spawner at {100, 100} is there in each case, and only the kind and place of the zombie vary.
    const auto first_cry = [](Kind made, Vec2 at) {
        Pen pen;
        pen.global.turnsound = sd_zombie1;
        pen.global.pause = true;
        pen.create(kind::spawnerzombie, {100, 100});
        pen.zombie(made, at);
        return pen.run_until([&] { return pen.game.audio.playing(sd_zombie1); }, 100);
    };
    EXPECT_EQ(first_cry(kind::zombie, {500, 500}), 60);
    EXPECT_EQ(first_cry(kind::zombiecop, {500, 500}), 0);
    EXPECT_EQ(first_cry(kind::zombiecop, {100, 100}), -1);
    EXPECT_EQ(first_cry(kind::zombiecop, {2500, 500}), -1);
    EXPECT_EQ(first_cry(kind::zombielower, {500, 500}), -1);
}

TEST(Zombie, InRoduzaTheRemoveToolTakesOnlySleepersAndSpawners) {
    Pen pen;
    pen.global.remove = pen.global.thrive = true;
    for (const Kind each : {kind::zombie1, kind::zombielower, kind::spawnerzombie}) pen.create(each);
    pen.tap_room({500, 500});
    EXPECT_EQ(pen.count(kind::zombie), 1);
    EXPECT_EQ(pen.count(kind::zombie1), 1);
    pen.global.thrive = false;
    pen.tap_room({500, 500});
    EXPECT_EQ(pen.count(kind::zombie), 0);
    // Still at its starting value, so a zombie taken by the tool does not count as a kill.
    EXPECT_EQ(pen.global.zombieskilled, -1);
}

}  // namespace
}  // namespace qx
