/*
 * Checks what a map sets up when it opens and what it keeps going afterwards: camera, material,
 * sounds, the timed unlock, day and night, the lights and the path grids. Most tests use the Map
 * fixture and change the shared global state before running frames. Durations are exact frame
 * counts, so they depend on the frame rate and on how many frames ran before.
 */
#include <algorithm>

#include "app/catalogue.h"
#include "core/core_scene.h"
#include "model/soundtrack.h"
#include "model/sprites.h"
#include "runtime/drawing/draw_list.h"
#include "runtime/paths/path_grid.h"

namespace qx {
namespace {

using testing::AnyOfArray;

struct Map : testing::Test, CoreScene {
    // Unlocks and counts the frames until the game locks again. The limit of 40,000 lies above the
    // longest wait expected, 10 * 3600 = 36,000.
    int frames_until_locked() {
        global.allow = true;
        return run_until([&] { return !global.allow; }, 40'000);
    }
};

TEST_F(Map, StartsAfreshWithItsCameraInItsBox) {
    global.peacemode = false;
    game.audio.loop(sd_darkwind);
    // Twenty visits are made so that a camera place that varied between them would still have to
    // fall inside the box each time.
    for (int visit = 0; visit < 20; ++visit) {
        open_map(rm_waste);
        EXPECT_TRUE((Box{100, 100, 500, 900}).contains(game.camera.view().centre()));
    }
    EXPECT_TRUE(global.peacemode);
    EXPECT_FALSE(game.audio.playing(sd_darkwind));

    open_map(rm_lab);
    EXPECT_EQ(game.camera.position, game.room_camera.position);
    open_roduza(rm_camp);
    EXPECT_EQ(game.camera.view().centre(), (Vec2{500, 500}));
}

TEST_F(Map, OnlyARoduzaMissionGetsMaterialAndAPickup) {
    const struct {
        Room room;
        bool thrive;
        Kind pile;
        // Lists every pile count that is accepted, since a map may lay out one of several amounts.
        std::vector<int> amounts;
        int pickups;
    } cases[] = {
        {rm_camp16, false, kind::woodmat, {0}, 0},
        {rm_camp, true, kind::woodmat, {0}, 0},
        {rm_camp16, true, kind::woodmat, {8, 12, 16, 20, 24}, 1},
        {rm_camptown, true, kind::woodmat, {20, 25, 30, 40, 50}, 1},
        {rm_camplab, true, kind::woodmatmore, {8, 12, 16, 20, 24}, 1},
        {rm_campnewhudson, true, kind::woodmatmore, {100, 150, 200}, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.room.name);
        global.thrive = each.thrive;
        open_map(each.room);
        EXPECT_THAT(count(each.pile), AnyOfArray(each.amounts));
        run(10);
        EXPECT_EQ(count(kind::chinookexfileave), 0);
        // The pickup is absent after ten frames and there on the next one.
        run();
        EXPECT_EQ(count(kind::chinookexfileave), each.pickups);
        // Where a mission has a pickup, another takes the place of the destroyed one within two
        // frames; elsewhere the count stays 0.
        game.world.destroy_all(kind::chinookexfileave);
        run(2);
        EXPECT_EQ(count(kind::chinookexfileave), each.pickups);
        EXPECT_EQ(global.allow, each.thrive);
    }
}

TEST_F(Map, RoduzaHushesTheZombiesAndFreePlayRestoresThem) {
    open_roduza(rm_camp);
    run(1000);
    for (const SoundId sound : zombie_sounds) EXPECT_LE(game.audio.gain(sound), 0.1 + step_tolerance);

    global.thrive = false;
    open_map();
    run(100);
    for (const SoundId sound : zombie_sounds) EXPECT_EQ(game.audio.gain(sound), 1);
}

TEST_F(Map, TheFirstUnlockLastsNineMinutesAndLaterOnesTenAtAnyRate) {
    // A minute is 3600 frames at 60 a second and 1800 at 30. The order matters, as only the first
    // unlock in a scene runs for nine minutes.
    EXPECT_EQ(frames_until_locked(), 9 * 3600 + 1);
    set_fps(30);
    EXPECT_EQ(frames_until_locked(), 10 * 1800);
}

TEST_F(Map, ADayLasts35400Frames) {
    // Starts dusk by hand, so the counts below begin with the night. They add up to the day: 1900
    // + 10,800 + 1900 + 20,800 = 35,400.
    duskramp(game, 1);
    run();
    EXPECT_TRUE(global.night);
    // The darkness climbs from 0.01 to 0.96 in 1900 frames, which is 0.0005 a frame.
    EXPECT_EQ(run_until([&] { return global.daynighttime >= 0.96; }, 40'000), 1900);
    EXPECT_EQ(run_until([&] { return global.daynighttime < 0.96; }, 40'000), 10'800);
    EXPECT_EQ(run_until([&] { return !global.night; }, 40'000), 1900);
    EXPECT_EQ(global.dayscount, 2);
    EXPECT_EQ(global.zombiehealth, 1.5);
    EXPECT_EQ(run_until([&] { return global.night; }, 40'000), 20'800);
    EXPECT_EQ(global.daynighttime, 0.01);
}

TEST(RoduzaMap, DuskFallsByItself) {
    // Uses a scene of its own, made from the catalogue, and never calls duskramp, so the map has
    // to bring the dusk on itself.
    CoreScene scene(catalogue());
    scene.open_roduza(rm_camp);
    EXPECT_EQ(scene.run_until([&] { return scene.global.daynighttime > 0; }, 6000), 5002);
}

TEST_F(Map, TheVeilIsAsDarkAsTheHourAndItsLightsHaveTheirConditions) {
    steady_camera();
    auto& car = create<VehicleRecord>(kind::copcar);
    create(kind::lamprotate);
    create(kind::collector);
    EXPECT_FALSE(draws(spr_unitquillet));

    global.night = true;
    global.daynighttime = 0.3;
    run(100);
    const DrawList list = picture();
    const auto veil = std::ranges::find_if(list.world, [](const Draw& draw) { return std::get_if<VeilBegin>(&draw); });
    // The iterator is dereferenced next, so a missing veil has to end the test here.
    ASSERT_NE(veil, list.world.end());
    EXPECT_EQ(std::get<VeilBegin>(*veil).darkness, 0.3);

    EXPECT_FALSE(draws(spr_houselight2));
    // The house light needs a generator: it is not drawn at night until this one exists.
    create(kind::generatorrotate);
    EXPECT_TRUE(draws(spr_houselight2));

    EXPECT_TRUE(draws(spr_vehiclelight) && draws(spr_coplightsemerge) && draws(spr_light));
    car.VehicleHP = 0;
    global.thrive = true;
    EXPECT_FALSE(draws(spr_vehiclelight) || draws(spr_coplightsemerge) || draws(spr_light));
}

TEST_F(Map, EachGridTakesInItsObstaclesAtTheNextRebuild) {
    const struct {
        Kind piece;
        // Tells whether the piece blocks people_grid, gridvehicle and gridvehicleai, in that
        // order.
        bool people, ordered, traffic;
    } cases[] = {
        {kind::brickvertical, true, true, true}, {kind::window, true, true, true},
        {kind::woodfenceup, true, true, true},   {kind::water, true, true, true},
        {kind::sandbags, false, true, true},     {kind::rotategate, false, false, true},
        {kind::doorrotate, false, false, false}, {kind::door, false, false, false},
    };
    constexpr Vec2 at{500, 500};
    run();
    for (const auto& [piece, people, ordered, traffic] : cases) {
        SCOPED_TRACE(name_of(piece));
        // May still be true from the previous piece: a destroyed obstacle stays in the grid until
        // the next rebuild, as the rotategate does when doorrotate has its turn.
        const bool before = global.gridvehicleai->blocked(at);
        Instance& obstacle = create(piece, at);
        // The grids are rebuilt every 360 frames. After 359 nothing may have changed yet, and the
        // single frame that follows brings the new obstacle in.
        run(359);
        EXPECT_EQ(global.gridvehicleai->blocked(at), before);
        run();
        EXPECT_EQ(global.people_grid->blocked(at), people);
        EXPECT_EQ(global.gridvehicle->blocked(at), ordered);
        EXPECT_EQ(global.gridvehicleai->blocked(at), traffic);
        EXPECT_FALSE(global.gridairvehicle->blocked(at));
        obstacle.destroy();
    }
}

TEST_F(Map, TheBuildAngleWraps) {
    for (const auto& [angle, wrapped] : {std::pair{360, 0}, {-90, 270}, {270, 270}, {0, 0}}) {
        global.theangle = angle;
        buildanglewrap(game, 1);
        run();
        EXPECT_EQ(global.theangle, wrapped);
    }
}

TEST_F(Map, TheDebugSequenceIgnoresKeysOutOfTurn) {
    for (const Key each : {Key::z, Key::i, Key::o, Key::x, Key::m, Key::b}) key(each);
    EXPECT_FALSE(global.debug);
    key(Key::i);
    EXPECT_TRUE(global.debug);
}

}  // namespace
}  // namespace qx
