#include <gtest/gtest.h>

#include "model/operations.h"
#include "model/zombie_record.h"
#include "support/menu_scene.h"

namespace qx {
namespace {

constexpr int human_settings = 1, zombie_settings = 2, game_settings = 3;
constexpr int aggro = 1, health = 2, infect_range = 3, speed = 4;

struct Settings : MenuScene {
    explicit Settings(int sub_tab) : MenuScene(hud_page::units) { open({4, sub_tab}); }

    /// Raises the stepper, or lowers it for a negative number of presses.
    void step(int column, int presses) {
        for (int press = 0; press < std::abs(presses); ++press) tap(item(column) + Vec2{0, presses > 0 ? -45.0 : 45.0});
    }
};

TEST(Settings, SteppersMoveByTheirStepAndStopAtTheirBounds) {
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
    ASSERT_EQ(scene.global.zombiespeed, 0);
    for (const int column : {aggro, health, infect_range}) {
        scene.step(column, 1);
        scene.step(column, -1);
    }
    EXPECT_TRUE(scene.says("AggroRange=350") && scene.says("Health=1.50") && scene.says("InfectRange=50"));

    scene.step(speed, 1);
    scene.step(aggro, -1);
    EXPECT_EQ(scene.global.aggrorange, 300);
}

TEST(Settings, ZombiesMadeAfterwardsHaveTheRaisedHealth) {
    Settings scene(zombie_settings);
    scene.step(health, 2);
    EXPECT_EQ(scene.create<ZombieRecord>(kind::zombie).zombie_health, 200);
}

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
        scene.game.input.move_pointer(scene.item(row.column));
        scene.game.input.press();
        scene.run();
        EXPECT_EQ(scene.run_until([&] { return scene.global.*row.rule != before; }, 5), row.delay) << row.column;

        scene.game.input.release();
        scene.run();
        scene.tap(scene.item(row.column));
        EXPECT_EQ(scene.global.*row.rule, before) << row.column;
        EXPECT_EQ(cop.selected, 1);
    }
}

TEST(Settings, NightFallsOnRequestAndTheButtonEndsItForGood) {
    Settings scene(game_settings);
    daynighttoggle(scene.game, 1);
    scene.run(200);
    EXPECT_NEAR(scene.global.daynighttime, 0.1, 0.011);

    scene.tap(scene.item(3));
    scene.run(100);
    EXPECT_EQ(scene.global.daynighttime, 0);
    EXPECT_FALSE(scene.global.night);
}

}  // namespace
}  // namespace qx
