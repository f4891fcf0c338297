/*
 * Runs bullets, flames, grenades, mines, air strikes, blasts, craters, blood and weather one at a
 * time in a small scene, and checks how they move, how long they last and what they leave behind.
 * Each case builds its own Field, so nothing carries over from another. Unless a place is given,
 * things are created at the same spot, (500, 500), and so touch at once. Several tests change the
 * frame rate to show which values follow time and which follow frames.
 */
#include "effects/effects.h"

#include <gtest/gtest.h>

#include "model/jet_record.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "model/vehicle_record.h"
#include "support/props.h"
#include "support/scene.h"

namespace qx {
namespace {

struct Field : Scene {
    Field() : Scene(among_props<add_effects>()) {}
};

TEST(Projectile, FliesAtItsKindsSpeedForItsKindsLife) {
    // Kinds with a speed of their own override this one; pistolcop and rpgrocket keep it.
    constexpr double given = 5;
    const struct {
        Kind kind;
        int fps;
        double speed;
        int life;
    } flights[] = {
        {kind::riflemilitary, 60, 7, 99},     {kind::riflemilitary, 30, 14, 98},
        {kind::riflemilitarybig, 30, 15, 98}, {kind::semiautorifleraider, 30, 7.2, 78},
        {kind::snipermilitary, 60, 8, 119},   {kind::zoeyfatshot, 60, 2, 479},
        {kind::turretshots, 60, 4, 79},       {kind::pistolcop, 60, given, 99},
        {kind::rpgrocket, 30, given, 200},
    };
    for (const auto& flight : flights) {
        SCOPED_TRACE(name_of(flight.kind));
        Field field;
        field.set_fps(flight.fps);
        Instance& shot = field.create(flight.kind);
        shot.set_speed(given);
        field.run();
        EXPECT_NEAR(shot.position().x - 500, flight.speed, 1e-9);
        // One frame has already run for the speed check, hence the 1 added to the life.
        EXPECT_EQ(1 + field.frames_to_end(shot, 500), flight.life);
    }
}

TEST(Projectile, NoneOutlivesItsFlightEvenAfterAStall) {
    Field field;
    // Makes a single frame count as a thousand, as after a long stall.
    field.global.delta_factor = 1000;
    for (std::size_t row = 0; row < kind_tree().size(); ++row) {
        const auto each = static_cast<Kind>(row);
        // Creates every kind that descends from bulletP, so a new bullet is covered without being
        // listed here.
        if (each != kind::bulletP && kind_tree().counts_as(each, kind::bulletP)) field.create(each);
    }
    field.create(kind::Shotgunmuzzle);
    field.run();
    EXPECT_EQ(field.count(kind::Pistolmuzzle) + field.count(kind::riflemilitary), 0);
    field.run(250);
    EXPECT_EQ(field.count(kind::bulletP) + field.count(kind::bulletsmoke), 0);
}

TEST(Projectile, BulletsFiredInTheFarViewStayUnseenButRocketsShow) {
    Field field;
    field.global.zoom_level = 1.1;
    field.create(kind::riflemilitary);
    field.create(kind::rpgrocket);
    field.run(5);
    EXPECT_EQ(field.count(kind::bulletsmoke), 0);
    // The view comes near again while both are in flight. The bullet stays undrawn, as it was
    // fired in the far view, whereas the smoke starts only now.
    field.global.zoom_level = 0.2;
    field.run(60);
    EXPECT_FALSE(field.draws(spr_riflemilitary));
    EXPECT_TRUE(field.draws(spr_rpgrocket));
    EXPECT_EQ(field.count(kind::bulletsmoke), 49) << "a puff a frame, each gone in its fiftieth";
}

TEST(Projectile, ZoeysRoundGathersSpeedAndIsSpentByItsThirtyFirstContact) {
    Field field;
    Instance& round = field.create(kind::sniperzoey);
    const Ref ref = round.ref();
    field.run(21);
    EXPECT_NEAR(round.speed(), 9, 1e-9);
    // Thirty contacts in one frame leave the round alive and one more ends it.
    for (const int zombies : {30, 1}) {
        ASSERT_TRUE(field.alive(ref));
        // The zombies stand 9 ahead, which is one frame's travel at the speed just checked, so the
        // round meets them on the next frame.
        for (int each = 0; each < zombies; ++each) field.create(kind::zombie, round.position() + Vec2{9, 0});
        field.run();
        // Clears the zombies already met, so that the next count starts from none.
        field.game.world.destroy_all(kind::zombie);
    }
    EXPECT_FALSE(field.alive(ref));
}

TEST(Projectile, TheDoorGunsRoundShrinksOnlyWhileTheChinookFlies) {
    Field field;
    auto& chinook = field.create<VehicleRecord>(kind::chinook);
    const Instance& round = field.create(kind::riflechinook);
    field.run(10);
    // The first ten frames pass with the chinook on the ground and must not shrink the round; 0.09
    // is what the ten in flight leave.
    chinook.land = false;
    field.run(10);
    EXPECT_NEAR(round.scale().x, 0.09, 1e-9);
}

TEST(Flame, EndsWithItsAnimationOrWhenItsHazmatLeaves) {
    Field field;
    Instance& hazmat = field.create(kind::hazmatflamethrower);
    EXPECT_EQ(field.frames_to_end(field.create(kind::flame), 50), 21);
    // With the hazmat 20 away from where the flame starts, the flame goes in its first frame
    // instead of its twenty-first.
    hazmat.move_by({-20, 0});
    EXPECT_EQ(field.frames_to_end(field.create(kind::flame), 50), 1);
}

TEST(Grenade, RollsUntilAFoeStopsItAndGoesOffAfterFiveSeconds) {
    const struct {
        Kind met;
        bool peace;
        // How far the grenade gets before it goes off. The foe stands 100 away: a raider in peace
        // is rolled past, to 375, while a raider at war or a zombie stops it at 96.
        double reach;
    } throws[] = {{kind::raiderbasic, true, 375}, {kind::raiderbasic, false, 96}, {kind::zombie, true, 96}};
    for (const auto& each : throws) {
        Field field;
        field.global.peacemode = each.peace;
        field.create(each.met, {600, 500});
        // Five seconds at 60 frames each are 300, whether or not something stopped the grenade.
        EXPECT_EQ(field.frames_to_end(field.create(kind::grenadebombsoldier), 400), 300);
        EXPECT_NEAR(field.first(kind::flamexplosion)->position().x - 500, each.reach, 2);
        EXPECT_TRUE(field.game.audio.playing(sd_flameexplode));
    }
}

TEST(Mine, GoesOffUnderZombiesAndUnderRaidersAtWar) {
    Field field;
    field.create(kind::minebomb);
    field.create(kind::raiderbasic);
    field.create(kind::cop);
    // Neither a cop nor a raider in peace sets the mine off, though both stand on it.
    field.run(5);
    EXPECT_EQ(field.count(kind::minebomb), 1);
    field.global.peacemode = false;
    field.run();
    EXPECT_EQ(field.count(kind::flamexplosion), 1);

    field.create(kind::minebomb, {900, 900});
    for (int each = 0; each < 3; ++each) field.create(kind::zombie, {900, 900});
    field.run();
    EXPECT_EQ(field.count(kind::flamexplosion), 2) << "one blast, however many step on it";
}

TEST(AirStrike, EachJetSetsOffOneMarkOnItsRow) {
    Field field;
    field.create(kind::bombmedium, {100, 500});
    const Instance& second = field.create(kind::bombhuge, {200, 500});
    ASSERT_EQ(field.count(kind::F35), 2);
    // Only one jet is sped up. It sets off the medium mark within fifty frames, and the huge one
    // waits for the other jet, 1500 frames in all.
    field.first(kind::F35)->set_speed(10);
    field.run(50);
    EXPECT_EQ(field.count(kind::mdbexplosion), 1);
    EXPECT_EQ(field.count(kind::hdbexplosion), 0);
    EXPECT_EQ(50 + field.frames_to_end(second, 2000), 1500) << "half the room's width";
    // A mark to the left of the room is gone after one frame.
    EXPECT_EQ(field.frames_to_end(field.create(kind::bombsmall, {-100, 500}), 5), 1);
}

TEST(Blast, LaysOneCraterAndEndsOnceAtAnyFrameRate) {
    const struct {
        Kind blast;
        Kind crater;
        double last_frame;
    } blasts[] = {
        {kind::explosionnuke, kind::craternukeexplode, 46}, {kind::flamexplosion, kind::cratersdb, 25},
        {kind::tankshellexplosion, kind::cratersdb, 25},    {kind::rpgexplosion, kind::craterrpg, 25},
        {kind::sdbexplosion, kind::cratersdb, 25},          {kind::mdbexplosion, kind::cratermdb, 25},
        {kind::hdbexplosion, kind::craterhdb, 25},
    };
    for (const auto& each : blasts) {
        for (const int fps : {60, 29, 7, 1}) {
            SCOPED_TRACE(testing::Message() << name_of(each.blast) << " at " << fps);
            Field field;
            field.set_fps(fps);
            // Blasts play 0.4 images for each frame at 60 a second, so 25 images take 25 / 0.4 =
            // 62.5 frames, and fewer as the rate drops.
            const double frames = each.last_frame / 0.4 / field.global.delta_factor;
            // Accepts the first whole frame at or after the computed end: 62.5 frames give 63.
            EXPECT_NEAR(field.frames_to_end(field.create(each.blast), 200), frames + 0.5, 0.501);
            // Runs on past the end, where a blast that finished twice would have left a second
            // crater.
            field.run(40);
            EXPECT_EQ(field.count(each.crater), 1);
        }
    }
}

TEST(Blast, OnlyTheMediumBombGrowsByTheFrame) {
    Field field;
    // At 60 frames a second time and frames advance alike, so the difference only shows at another
    // rate.
    field.set_fps(30);
    const Instance& small = field.create(kind::sdbexplosion);
    const Instance& medium = field.create(kind::mdbexplosion);
    field.run(10);
    EXPECT_NEAR(small.scale().x, 0.7, 1e-9);
    EXPECT_NEAR(medium.scale().x, 1.1, 1e-9);
}

TEST(Crater, FadesOverAHundredSecondsUnlessItLiesOnABorder) {
    Field field;
    const Instance& crater = field.create(kind::craterrpg);
    const Instance& nuke = field.create(kind::craternukeexplode);
    field.run(3000);
    // 3000 frames are fifty of the hundred seconds, hence half the opacity.
    EXPECT_DOUBLE_EQ(crater.image_alpha, 0.5);
    // The counts go on from each other: the nuke's crater ends at 3000 + 2970 = 5970 and the other
    // at 5970 + 30 = 6000.
    EXPECT_EQ(field.frames_to_end(nuke, 4000), 2970);
    EXPECT_EQ(field.frames_to_end(crater, 100), 30);

    field.create(kind::worldborderhorizontaltop, {510, 500});
    EXPECT_EQ(field.frames_to_end(field.create(kind::cratersdb), 5), 1);
}

TEST(RemoveTool, TakesMinesAndCratersWithoutABlast) {
    Field field;
    field.create(kind::minebomb);
    field.create(kind::cratersdb);
    // Without the tool the tap must leave both in place; with it a single tap takes both.
    for (const bool removing : {false, true}) {
        field.global.remove = removing;
        field.tap_room({500, 500});
        EXPECT_EQ(field.count(kind::minebomb) + field.count(kind::cratersdb), removing ? 0 : 2);
    }
    EXPECT_EQ(field.count(kind::explosionnuke), 0);
}

TEST(Blood, SlidesToRestAndDriesUp) {
    Field field;
    Instance& splash = field.create(kind::zombieblood1);
    const Instance& human = field.create(kind::humanblood1);
    splash.set_speed(0.9);
    EXPECT_EQ(field.run_until([&] { return splash.speed() == 0; }, 30), 12);
    // Each count continues the one before, so the sums are ages since creation: 1000 frames for
    // the zombie's splash and 7200, two minutes, for the human's.
    EXPECT_EQ(12 + field.frames_to_end(splash, 2000), 1000);
    EXPECT_EQ(1000 + field.frames_to_end(human, 8000), 7200);
}

TEST(Weather, FallsOnlyWhileItIsOnAndThenClears) {
    for (const Kind generator : {kind::rain_gen, kind::fogeffect}) {
        Field field;
        field.create(generator);
        // Runs the frames and tells whether anything is drawn in the world. The calls share one
        // field, so each continues from the last.
        const auto shows_after = [&](int frames) {
            field.run(frames);
            return !field.picture().world.empty();
        };
        EXPECT_FALSE(shows_after(30));
        field.global.weather = true;
        EXPECT_TRUE(shows_after(60));
        field.global.weather = false;
        // Switching the weather off stops new drops or fog, but what is already there needs time
        // to clear.
        EXPECT_TRUE(shows_after(10));
        EXPECT_FALSE(shows_after(200));
    }
}

}  // namespace
}  // namespace qx
