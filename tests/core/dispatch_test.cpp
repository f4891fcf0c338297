/*
 * Checks what each spawn code puts on the map when it is tapped, painted, used as a spawner or
 * released to build. The helpers arm a code, perform the gesture, and collect and remove what
 * appeared, so that one code's results do not reach the next. The rows of spawn_codes() say what
 * to expect, and the tests after the first cover buttons, heroes, brush strokes and refusals.
 */
#include <set>

#include "app/catalogue.h"
#include "core/core_scene.h"
#include "model/spawn_codes.h"

namespace qx {
namespace {

struct Dispatch : testing::Test, CoreScene {
    // Real kinds are needed here, and with the steady camera a point on the screen is the same
    // point in the room.
    Dispatch() : CoreScene(catalogue()) { steady_camera(); }

    /// What `action` leaves on the map with `code` armed. It is removed again.
    template <class Action>
    std::vector<Arrival> placed_by(int code, Action action) {
        global.spawn = code;
        action();
        std::vector<Arrival> placed;
        // Whatever a code makes outside these groups would look as if nothing had been placed.
        for (const Kind group : {kind::allunits, kind::allvehicles, kind::allblocks, kind::helistop, kind::targetnuke,
                                 kind::bombsmall, kind::bombmedium, kind::bombhuge}) {
            for (Instance& made : game.world.all(group)) {
                placed.push_back({made.kind(), made.position(), made.layer()});
                made.destroy();
            }
        }
        return placed;
    }

    std::vector<Arrival> tapped(int code, Vec2 at = spot::map) {
        return placed_by(code, [&] { tap(at); });
    }
    std::vector<Arrival> dragged(int code) {
        // The stroke ends on spot::map, so the last arrival can be checked against the same point
        // as a tap.
        return placed_by(code, [&] { drag(spot::map - Vec2{100, 0}, spot::map, 4); });
    }

    void expect_placed(const std::vector<Arrival>& placed, bool wanted, Kind group, Layer layer, Vec2 at = spot::map) {
        // Also guards the calls to back() below, which need at least one arrival.
        ASSERT_EQ(!placed.empty(), wanted);
        if (!wanted) return;
        // A code may produce one of several looks, so belonging to the group is enough.
        EXPECT_TRUE(kind_tree().counts_as(placed.back().kind, group));
        EXPECT_EQ(placed.back().layer, layer);
        // It has had a frame in which to move.
        EXPECT_LT(distance(placed.back().position, at), 3);
    }

    void check_unit_code(const SpawnCode& row) {
        // These work by tap, brush and spawner while locked. Of the rest, 41 can then only be
        // tapped, and 21 and 23 only painted.
        const bool free = std::set{1, 11, 12, 13, 111, 112, 113}.contains(row.code);
        const SpawnPaths without_unlock{
            .tap = free || row.code == 41, .paint = free || row.code == 21 || row.code == 23, .spawner = free};
        const SpawnPaths open = global.allow ? row.paths : without_unlock;
        global.spawner = false;
        expect_placed(tapped(row.code), open.tap, row.kind, row.layer);
        // A stroke uses up the brush, so it is armed anew for each code.
        global.dragging = 1;
        expect_placed(dragged(row.code), open.paint, row.kind, row.layer);
        global.spawner = true;
        expect_placed(tapped(row.code), open.spawner, row.spawner, row.spawner_layer);
        // Unit codes stay armed after use, while a build code drops back to 0.
        EXPECT_EQ(global.spawn, row.code);
    }

    void check_build_code(const SpawnCode& row) {
        for (const bool spawner_mode : {false, true}) {
            global.spawner = spawner_mode;
            const auto placed = tapped(row.code);
            EXPECT_EQ(placed.size(), 1);
            // The piece lands off the pointer by the build offset: at -90, a tap at {900, 600}
            // builds at {810, 510}.
            expect_placed(placed, true, row.kind, row.layer, spot::map + Vec2{global.zoombuild, global.zoombuild});
            EXPECT_EQ(global.spawn, 0);
        }
    }
};

TEST_F(Dispatch, EveryCodeWorksOnItsPathsLockedAndUnlocked) {
    // Codes that have no spawner raise cantusespawner, but only once unlocked; while locked they
    // do nothing in silence.
    const std::set refused{31, 32, 33, 34, 41, 51, 52, 53, 54};
    // Gives the build offset time to follow the zoom set by steady_camera().
    run(120);
    for (const bool unlocked : {false, true}) {
        global.allow = unlocked;
        for (const SpawnCode& row : spawn_codes()) {
            SCOPED_TRACE(testing::Message() << row.code << (unlocked ? " unlocked" : " locked"));
            // The flag stays up once raised, so it is cleared before each code.
            global.cantusespawner = false;
            row.paths.release ? check_build_code(row) : check_unit_code(row);
            EXPECT_EQ(global.cantusespawner, unlocked && refused.contains(row.code));
        }
    }
    EXPECT_TRUE(tapped(999).empty());
}

TEST_F(Dispatch, PlainZombiesAndMilitiaComeInAllTheirLooks) {
    for (const int code : {1, 111}) {
        std::set<Kind> looks;
        // at(0) throws if a tap placed nothing. With six looks equally likely, 200 taps would
        // almost surely show each of them.
        for (int each = 0; each < 200; ++each) looks.insert(tapped(code).at(0).kind);
        EXPECT_EQ(looks.size(), 6) << code;
    }
}

TEST_F(Dispatch, AHeroIsPlacedOnlyWhileHeIsMissing) {
    global.allow = true;
    global.spawn = 81;
    for (int life = 0; life < 2; ++life) {
        tap(spot::map);
        // A second tap elsewhere must not add another while the first hero lives; the next round
        // shows that his death frees the code again.
        tap(spot::map + Vec2{100, 0});
        EXPECT_EQ(count(kind::jackhero), 1);
        game.world.destroy_all(kind::jackhero);
    }
}

TEST_F(Dispatch, ThePaintBrushArmsOneStrokeAndKeepsTheCode) {
    global.showgui = hud_page::units;
    // The tap on the button places nothing itself. The stroke after it leaves several units
    // without panning the camera, and a second stroke finds the brush spent.
    EXPECT_TRUE(tapped(12, spot::paint).empty());
    EXPECT_EQ(global.spawn, 12);
    EXPECT_GE(dragged(12).size(), 3);
    EXPECT_EQ(game.camera.position, Vec2{});
    EXPECT_TRUE(dragged(12).empty());
}

TEST_F(Dispatch, AModeButtonBlocksTapsOnlyWhileItShows) {
    global.showgui = hud_page::units;
    EXPECT_TRUE(tapped(12, spot::spawner).empty());
    // The mode changes in the third frame after the tap, not at once.
    EXPECT_EQ(run_until([&] { return global.spawner; }, 10), 3);
    global.showgui = hud_page::closed;
    EXPECT_EQ(tapped(12).size(), 1);
    // With the page closed, the button's place is ordinary map again.
    EXPECT_EQ(tapped(12, spot::spawner).size(), 1);
}

TEST_F(Dispatch, NothingIsTappedWhilePlacementIsSuspended) {
    suspend_placement(game, 5);
    // The frames of this tap use up the suspension, so the next one works.
    EXPECT_TRUE(tapped(12).empty());
    EXPECT_EQ(tapped(12).size(), 1);
}

TEST_F(Dispatch, TheRefusalShowsFor120FramesAtAnyRate) {
    const auto refusal_gone = [&] { return !says("Cannot create a spawner for this, Please Deactivate."); };
    set_fps(20);
    global.allow = global.spawner = true;
    tapped(31);
    run(60);
    // Refused again after 60 frames, the message starts its time afresh; otherwise it would be
    // gone after about 60 more and not 119.
    tapped(31);
    EXPECT_EQ(run_until(refusal_gone, 200), 119);
}

}  // namespace
}  // namespace qx
