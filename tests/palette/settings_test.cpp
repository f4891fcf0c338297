/*
 * Tests the settings menus on three levels: the text that steppers show, the flags that toggles
 * flip, and the effect on play. For the last, small stage functions set up a situation and tell
 * whether something happened. The closing test runs each of them in two scenes that differ in
 * nothing but the presses made beforehand. Rows rely on the defaults and step sizes, so changing
 * either means working out the numbers of presses again.
 */
#include <gtest/gtest.h>

#include "model/human_record.h"
#include "model/obstacle_record.h"
#include "model/operations.h"
#include "model/sprites.h"
#include "model/zombie_record.h"
#include "runtime/drawing/draw_list.h"
#include "support/menu_scene.h"

namespace qx {
namespace {

// Sub-tabs of the settings menu, followed by the columns of the zombie steppers.
constexpr int human_settings = 1, zombie_settings = 2, game_settings = 3;
constexpr int aggro = 1, health = 2, infect_range = 3, speed = 4;

// A menu scene that opens on the wanted page of settings, so that columns can be pressed at once.
struct Settings : MenuScene {
    explicit Settings(int sub_tab) : MenuScene(hud_page::units) { open({4, sub_tab}); }

    /// Raises the stepper, or lowers it for a negative number of presses.
    void step(int column, int presses) {
        // The upper half of a button raises and the lower half lowers, as y grows downwards. Zero
        // presses leave the value as it is.
        for (int press = 0; press < std::abs(presses); ++press) tap(item(column) + Vec2{0, presses > 0 ? -45.0 : 45.0});
    }
};

TEST(Settings, SteppersMoveByTheirStepAndStopAtTheirBounds) {
    // The presses down start from the raised value and go past the bound. AggroRange falls by 50 a
    // press, so 350 reaches 0 after seven, and the last two must change nothing. Infect Chance
    // starts at its upper bound of 100, so its one press up has no effect, and three down by 25
    // leave 25.
    const struct {
        int sub_tab, column, up, down;
        const char *raised, *lowered;
    } cases[] = {
        {zombie_settings, aggro, 1, 9, "AggroRange=350", "AggroRange=0"},
        {zombie_settings, health, 1, 3, "Health=1.50", "Health=1"},
        {zombie_settings, infect_range, 2, 3, "InfectRange=100", "InfectRange=0"},
        {zombie_settings, speed, 3, 6, "Speed=0.50", "Speed=0"},
        {human_settings, 1, 1, 3, "Infect Chance =100", "Infect Chance =25"},
        {human_settings, 1, 0, 5, "Infect Chance =100", "Infect Chance =0"},
    };
    for (const auto& row : cases) {
        Settings scene(row.sub_tab);
        scene.step(row.column, row.up);
        EXPECT_TRUE(scene.says(row.raised)) << row.raised;
        scene.step(row.column, -row.down);
        EXPECT_TRUE(scene.says(row.lowered)) << row.lowered;
    }
}

TEST(Settings, NothingOfTheZombiesCanBeLoweredWhileTheyStandStill) {
    Settings scene(zombie_settings);
    scene.step(speed, -2);
    // The rest of the test means nothing unless the zombies really stand still.
    ASSERT_EQ(scene.global.zombiespeed, 0);
    for (const int column : {aggro, health, infect_range}) {
        scene.step(column, 1);
        scene.step(column, -1);
    }
    // Each value went up by one step and stayed there, so the press down was refused.
    EXPECT_TRUE(scene.says("AggroRange=350") && scene.says("Health=1.50") && scene.says("InfectRange=50"));

    // With some speed back, the same press works again and takes 350 to 300.
    scene.step(speed, 1);
    scene.step(aggro, -1);
    EXPECT_EQ(scene.global.aggrorange, 300);
}

// The delay is counted in frames after the one in which the press lands, and it differs between
// toggles.
TEST(Settings, EachToggleFlipsItsRuleAfterItsDelayAndKeepsTheSelection) {
    const struct {
        int sub_tab, column;
        bool MapGlobals::*rule;
        int delay;
    } cases[] = {
        {game_settings, 1, &MapGlobals::weather, 2},    {game_settings, 2, &MapGlobals::performanceboost, 2},
        {game_settings, 3, &MapGlobals::night, 2},      {game_settings, 4, &MapGlobals::destructible, 2},
        {game_settings, 5, &MapGlobals::zombieAI, 2},   {game_settings, 6, &MapGlobals::bodies, 1},
        {human_settings, 2, &MapGlobals::peacemode, 2},
    };
    for (const auto& row : cases) {
        Settings scene(row.sub_tab);
        Instance& cop = scene.create(kind::cop, {2500, 2500});
        cop.selected = 1;
        const bool before = scene.global.*row.rule;
        // The button is pressed by hand instead of tapped, so that it stays down while the frames
        // are counted.
        scene.game.input.move_pointer(scene.item(row.column));
        scene.game.input.press();
        scene.run();
        EXPECT_EQ(scene.run_until([&] { return scene.global.*row.rule != before; }, 5), row.delay) << row.column;

        scene.game.input.release();
        scene.run();
        scene.tap(scene.item(row.column));
        // The second press restores the old value, which also shows that holding the first flipped
        // the rule just once.
        EXPECT_EQ(scene.global.*row.rule, before) << row.column;
        EXPECT_EQ(cop.selected, 1);
    }
}

TEST(Settings, NightFallsOnRequestAndTheButtonEndsItForGood) {
    Settings scene(game_settings);
    // Night is started by the call, not by the button, so the button has to end a night that it
    // did not begin.
    daynighttoggle(scene.game, 1);
    scene.run(200);
    EXPECT_NEAR(scene.global.daynighttime, 0.1, 0.011);

    scene.tap(scene.item(3));
    // These frames would let the darkness grow again if the request were still in force.
    scene.run(100);
    EXPECT_EQ(scene.global.daynighttime, 0);
    EXPECT_FALSE(scene.global.night);
}

// Each of these stages something in view, and tells whether it came to pass.

constexpr Vec2 stage{1500, 1500};

// The cop stands 400 away, beyond the default range of 300 but within the 500 that four presses
// give. The zombie is held as a Ref because it may be gone by the time it is looked up.
bool distant_zombie_stays_awake(Scene& scene) {
    scene.create(kind::cop, stage + Vec2{400, 0});
    const Ref zombie = scene.create(kind::zombie, stage).ref();
    scene.run(70);
    return scene.alive(zombie);
}

bool zombie_is_tough(Scene& scene) {
    return scene.create<ZombieRecord>(kind::zombie).zombie_health == 200;
}

bool zombie_walks(Scene& scene) {
    // It starts in the middle of the view, so being off screen cannot explain a zombie that does
    // not move.
    const Instance& zombie = scene.create(kind::zombie, scene.game.camera.view().centre());
    scene.run(5);
    return zombie.speed() > 0;
}

bool crowd_falls_ill(Scene& scene) {
    // Infection is a matter of chance, so a crowd of 60 makes at least one case within 100 frames
    // very likely.
    for (int made = 0; made < 60; ++made) scene.create(kind::civilian, stage);
    scene.create(kind::zombie, stage + Vec2{200, 0});
    const auto ill = [&] {
        for (const auto& human : scene.game.world.all<HumanRecord>(kind::civilian)) {
            if (human.infected) return true;
        }
        return false;
    };
    return scene.run_until(ill, 100) >= 0;
}

bool crowd_falls_ill_in_bad_air(Scene& scene) {
    // The range is set directly because this stage tests the chance: the zombie is 200 away, out
    // of reach at the default range.
    scene.global.infectrange = 300;
    return crowd_falls_ill(scene);
}

bool clouds_gather(Scene& scene) {
    return scene.run_until([&] { return scene.draws(spr_cloud); }, 600) >= 0;
}

bool car_casts_a_shadow(Scene& scene) {
    scene.create(kind::copcar, scene.game.camera.view().centre());
    // A shadow is the car's own sprite drawn in black, so looking for the sprite alone would also
    // find the car.
    return std::ranges::any_of(scene.picture().world, [](const Draw& draw) {
        const auto* picture = std::get_if<SpriteDraw>(&draw);
        return picture != nullptr && picture->sprite == spr_copcar && picture->colour == colour::black;
    });
}

bool blast_wears_a_wall(Scene& scene) {
    // Kept as a reference, so the last line reads the health after the blast and not a copy from
    // before.
    const auto& wall = scene.create<ObstacleRecord>(kind::brickrotate, stage);
    const double whole = wall.wall_health;
    scene.create(kind::sdbexplosion, stage);
    scene.run();
    return wall.wall_health < whole;
}

bool zombie_finds_a_way_round(Scene& scene) {
    // The wall is stretched to eight times its width between zombie and cop, so the straight way
    // is blocked and a path is needed.
    scene.create(kind::brickhorizontal, stage).set_scale({8, 1});
    scene.create(kind::cop, stage + Vec2{0, 40});
    const Instance& zombie = scene.create(kind::zombie, stage - Vec2{0, 40});
    return scene.run_until([&] { return zombie.on_path(); }, 70) >= 0;
}

bool body_goes(Scene& scene) {
    scene.create(kind::zombiedead, stage);
    // Returns false if the body is still there after 4000 frames, which is what the toggle should
    // bring about.
    return scene.run_until([&] { return scene.count(kind::zombiedead) == 0; }, 4000) >= 0;
}

bool raider_hurts_a_cop(Scene& scene) {
    scene.create(kind::raiderbasic, stage);
    const auto& cop = scene.create<HumanRecord>(kind::cop, stage + Vec2{30, 0});
    const double whole = cop.human_hp;
    return scene.run_until([&] { return cop.human_hp < whole; }, 600) >= 0;
}

TEST(Settings, EachChangesTheWorld) {
    // One press on the upper half is thus enough to flip a toggle through the stepper helper.
    constexpr int toggle = 1;  // the upper half of a stepper lies on a toggle as well
    // Presses are chosen to cross a threshold: six on InfectRange give 300, more than the 200
    // between zombie and crowd, and four down on Infect Chance take 100 to 0.
    const struct {
        int sub_tab, column, presses;
        bool (*happens)(Scene&);
        bool by_default;
    } cases[] = {
        {zombie_settings, aggro, 4, distant_zombie_stays_awake, false},
        {zombie_settings, health, 2, zombie_is_tough, false},
        {zombie_settings, infect_range, 6, crowd_falls_ill, false},
        {zombie_settings, speed, -2, zombie_walks, true},
        {human_settings, 1, -4, crowd_falls_ill_in_bad_air, true},
        {human_settings, 2, toggle, raider_hurts_a_cop, false},
        {game_settings, 1, toggle, clouds_gather, false},
        {game_settings, 2, toggle, car_casts_a_shadow, true},
        {game_settings, 4, toggle, blast_wears_a_wall, true},
        {game_settings, 5, toggle, zombie_finds_a_way_round, true},
        {game_settings, 6, toggle, body_goes, true},
    };
    for (const auto& row : cases) {
        Settings untouched(row.sub_tab), changed(row.sub_tab);
        changed.step(row.column, row.presses);
        // The untouched scene must show the default and the changed one its opposite. Checking
        // both proves that the stage reacts to the setting at all.
        EXPECT_EQ(row.happens(untouched), row.by_default) << row.sub_tab << ", column " << row.column;
        EXPECT_NE(row.happens(changed), row.by_default) << row.sub_tab << ", column " << row.column;
    }
}

}  // namespace
}  // namespace qx
